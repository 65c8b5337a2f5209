#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Time/Clock.h"

namespace Engine {
class Runtime;
}

namespace Ondara::App {

// The system clock moved on by the time a scripted step spent away.
class AwayClockSource : public Engine::ClockSource {
public:
    Engine::DateTime UtcNow() override { return system.UtcNow().AddSeconds(awaySeconds); }
    Engine::TimeSpan LocalOffset() override { return system.LocalOffset(); }
    double MonotonicSeconds() override { return system.MonotonicSeconds() + awaySeconds; }

    double awaySeconds = 0;

private:
    Engine::SystemClockSource system;
};

// What a player does in a headless run, for tests of the real executable:
// steps given as --at SECONDS:ACTION, run when the simulated time reaches them.
//   tap:NAME       a press and release at the middle of the active object NAME
//   away:SECONDS   the app to the background, the device clock SECONDS on, back
//   hold           no more frames until a quit signal (a frozen app that a
//                  test can kill at a known moment)
class HeadlessScript {
public:
    enum class Kind { TAP, AWAY, HOLD };
    struct Step {
        double at = 0;
        Kind kind = Kind::TAP;
        std::string name;    // tap
        double seconds = 0;  // away
    };

    // One step's text; nullopt (with a message) when it is not one.
    static std::optional<Step> Parse(std::string_view text, std::string& error);

    void Add(Step step);
    // Runs the steps due at `now` (simulated seconds) before the frame; a tap's
    // release goes in before the frame after its press.
    void RunDue(Engine::Runtime& runtime, AwayClockSource& clock, double now);

private:
    std::vector<Step> steps;  // in time order
    std::size_t next = 0;
    bool releasePending = false;
    float releaseX = 0;
    float releaseY = 0;
};

}  // namespace Ondara::App
