#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara::Tasks::Tutorial {

// One step of the tutorial. The runner runs the step whose Order() is the
// stored step index, once CanExecute() holds, and moves on when IsFinished().
class Tutorial : public Engine::Behaviour {
public:
    virtual int Order() const = 0;
    virtual bool CanExecute() = 0;
    // The set-up every step shares; each step awaits it before its own script.
    virtual Engine::Task<void> ExecuteTutorial();
    virtual bool IsFinished() const = 0;
};

}  // namespace Ondara::Tasks::Tutorial
