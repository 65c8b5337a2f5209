#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara::Analytics {

// Counts the seconds of game time played during the first 1000 s of an
// installation, kept under "GameplayTime", and reports the marks 15, 30, ...,
// 450 and 500, 550, ..., 1000 once each. Counts while its object lives.
class GameplayTimeTracker : public Engine::Behaviour {
public:
    static constexpr double LAST_MARK = 1000;

    // Whether a count of t seconds is one of the marks.
    static bool IsMark(double t);

protected:
    void Start() override;

private:
    Engine::Coroutine CountRoutine();
};

}  // namespace Ondara::Analytics
