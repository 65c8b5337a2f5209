/*
 * Turns SDL's tick counter into seconds and sleeps in whole milliseconds, rounded down: 0.0169 s
 * asks for 16.
 */
#include "Engine/Sdl/FrameTimer.h"

#include <SDL.h>

namespace Engine::Sdl {

double SdlFrameTimer::NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlFrameTimer::SleepSeconds(double seconds) {
    if (seconds >= 0.001) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

}  // namespace Engine::Sdl
