#pragma once

#include "Engine/Core/Vector3.h"
#include "Tasks/Tutorial/FingerConfig.h"
#include "Tasks/Tutorial/Tutorial.h"

namespace Ondara::Tasks::Tutorial::Tutorials {

// The steps share their shape: a script, then isFinished.
class ScriptedStep : public Tutorial {
public:
    bool isFinished = false;
    bool CanExecute() override { return true; }
    bool IsFinished() const override { return isFinished; }
};

// The rocket lands and the two opening messages are read.
class TutorialStep01 : public ScriptedStep {
public:
    Engine::Vector3 cameraCenterPosition{4, 0, 20};
    int Order() const override { return 0; }
    Engine::Task<void> ExecuteTutorial() override;
};

// The first astronaut, sent with the finger on the deploy button.
class TutorialStep02 : public ScriptedStep {
public:
    FingerConfig astronautButtonFingerConfig;
    int Order() const override { return 1; }
    Engine::Task<void> ExecuteTutorial() override;
};

// The first tutorial task: a population of 20.
class TutorialStep03 : public ScriptedStep {
public:
    FingerConfig astronautButtonFingerConfig;
    int Order() const override { return 2; }
    Engine::Task<void> ExecuteTutorial() override;
};

}  // namespace Ondara::Tasks::Tutorial::Tutorials
