#pragma once

#include "Engine/Sdl/FrameTimer.h"

namespace Engine::Sdl {

// Keeps the loop at a frame rate: frames start on a fixed beat, a frame that
// runs late starts the beat anew instead of being caught up, and the measured
// frame time is clamped so a stall does not become one huge step.
class FramePacer {
public:
    FramePacer(FrameTimer& timer, int framesPerSecond, double maxDeltaSeconds);

    // Seconds since the previous frame began (one beat for the first frame).
    double BeginFrame();
    // Sleeps until the next beat.
    void EndFrame();

private:
    FrameTimer& timer;
    double period;
    double maxDelta;
    bool started = false;
    double lastStart = 0;
    double nextStart = 0;
};

}  // namespace Engine::Sdl
