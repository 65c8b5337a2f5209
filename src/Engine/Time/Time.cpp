/*
 * Gives read access to the current runtime's TimeState, narrowing its doubles to float;
 * SetTimeScale is the one call here that writes to it. Every call needs a current runtime.
 */
#include "Engine/Time/Time.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
const TimeState& State() { return Runtime::Require().time(); }
constexpr double MAX_TIME_SCALE = 100;
}  // namespace

float Time::deltaTime() {
    const TimeState& t = State();
    // Inside a fixed step callers get the fixed step length, so the same code works in both loops.
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}

float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }

float Time::timeScale() { return static_cast<float>(State().timeScale); }

void Time::SetTimeScale(float value) {
    double scale = value;
    // Written as a negated test because NaN fails every comparison.
    if (!(scale >= 0)) scale = 0;  // negative or NaN
    if (scale > MAX_TIME_SCALE) scale = MAX_TIME_SCALE;
    Runtime::Require().time().timeScale = scale;
}

float Time::time() { return static_cast<float>(State().time); }

float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }

float Time::timeSinceLevelLoad() {
    const TimeState& t = State();
    // Subtracted as doubles, so precision is lost only in the final narrowing.
    return static_cast<float>(t.time - t.levelLoadTime);
}

float Time::realtimeSinceStartup() { return static_cast<float>(State().unscaledTime); }

int Time::frameCount() { return State().frameCount; }

float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }

}  // namespace Engine
