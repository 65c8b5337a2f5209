#pragma once

#include <SDL.h>

#include <cstring>
#include <vector>

#include "Engine/Sdl/FrameTimer.h"

namespace Testing {

// A frame clock that moves only when the loop sleeps or a test moves it.
class SteppedTimer final : public Engine::Sdl::FrameTimer {
public:
    double NowSeconds() override { return now; }
    void SleepSeconds(double seconds) override {
        sleeps.push_back(seconds);
        now += seconds;
    }
    double now = 0;
    std::vector<double> sleeps;
};

// The title the tests give the desktop host's window, and the window found by it.
inline constexpr const char* HOST_WINDOW_TITLE = "Host Test";
inline SDL_Window* HostWindow(const char* title = HOST_WINDOW_TITLE) {
    for (Uint32 id = 1; id < 1000; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window != nullptr && std::strcmp(SDL_GetWindowTitle(window), title) == 0) return window;
    }
    return nullptr;
}

}  // namespace Testing
