/*
 * Times the loop in pairs of calls: BeginFrame sets when the next frame is due, and EndFrame
 * sleeps until then.
 */
#include "Engine/Sdl/FramePacer.h"

#include <algorithm>

namespace Engine::Sdl {

FramePacer::FramePacer(FrameTimer& timer, int framesPerSecond, double maxDeltaSeconds)
    : timer(timer), period(1.0 / std::max(1, framesPerSecond)), maxDelta(maxDeltaSeconds) {}

double FramePacer::BeginFrame() {
    const double now = timer.NowSeconds();
    double delta = period;
    if (started) delta = std::clamp(now - lastStart, 0.0, maxDelta);
    // At 60 frames a second, starting 10 ms late keeps the beat; more than 16.7 ms late restarts
    // it from now.
    if (!started || now > nextStart + period) nextStart = now;
    started = true;
    lastStart = now;
    nextStart += period;
    return delta;
}

void FramePacer::EndFrame() {
    const double wait = nextStart - timer.NowSeconds();
    if (wait > 0) timer.SleepSeconds(wait);
}

}  // namespace Engine::Sdl
