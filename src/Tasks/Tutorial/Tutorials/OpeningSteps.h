#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Vector3.h"
#include "Tasks/Tutorial/FingerConfig.h"
#include "Tasks/Tutorial/Tutorial.h"
#include "Tasks/Tutorial/Tutorials/StepActions.h"

namespace Ondara::Tasks::Tutorial::Tutorials {

// The steps share their shape: a script, then isFinished. Their waits end
// with the step's object, so a scene unloaded under a step stops it there.
class ScriptedStep : public Tutorial {
public:
    bool isFinished = false;
    bool CanExecute() override { return true; }
    bool IsFinished() const override { return isFinished; }

protected:
    Engine::Task<void> Until(std::function<bool()> condition) { return Steps::Until(std::move(condition), GetCancellationTokenOnDestroy()); }
    Engine::Task<void> Seconds(double seconds) { return Steps::Seconds(seconds, GetCancellationTokenOnDestroy()); }
    Engine::Task<void> MoveCamera(Engine::Vector3 position) { return Steps::MoveCamera(position, GetCancellationTokenOnDestroy()); }
    Engine::Task<void> StartTutorialTask(int k) { return Steps::StartTutorialTask(k, GetCancellationTokenOnDestroy()); }
    Engine::Task<std::shared_ptr<Model::Task>> ReadTutorialTask(bool rereadWhileEmpty) {
        return Steps::ReadTutorialTask(rereadWhileEmpty, GetCancellationTokenOnDestroy());
    }
    Engine::Task<void> UntilCompleted(std::shared_ptr<Model::Task> task) {
        return Steps::UntilCompleted(std::move(task), GetCancellationTokenOnDestroy());
    }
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
