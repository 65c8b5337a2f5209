#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Sdl/RuntimeFrameSource.h"
#include "SteppedTimer.h"

namespace Testing {

// The runtime as the desktop host drives it, with a script run after every
// drawn frame. Each drawn frame may run several game frames, so a long play
// takes less drawing.
class ScriptedSource final : public Engine::Sdl::FrameSource {
public:
    explicit ScriptedSource(Engine::Runtime& runtime, int gameFramesPerDrawnFrame = 1)
        : inner(runtime), gameFramesPerDrawnFrame(gameFramesPerDrawnFrame) {}

    void Step(double deltaSeconds) override {
        for (int i = 0; i < gameFramesPerDrawnFrame; ++i) {
            if (beforeStep) beforeStep();
            inner.Step(deltaSeconds);
        }
        ++frame;
        if (script) script(frame);
    }
    const Engine::DrawList& BuildDrawList() override { return inner.BuildDrawList(); }
    bool QuitRequested() const override { return done || inner.QuitRequested(); }
    void SendPause(bool paused) override { inner.SendPause(paused); }
    void SendFocus(bool focused) override { inner.SendFocus(focused); }
    void SendQuit() override { inner.SendQuit(); }
    void SendPointer(const Engine::PointerInput& event) override { inner.SendPointer(event); }
    void SendText(std::string_view utf8) override { inner.SendText(utf8); }
    void SendKey(Engine::Key key) override { inner.SendKey(key); }
    void SendScroll(float notches) override { inner.SendScroll(notches); }
    std::vector<std::string> TakeScreenshotRequests() override { return inner.TakeScreenshotRequests(); }

    std::function<void(int)> script;
    // Runs before each game frame (a wait for outside answers, say).
    std::function<void()> beforeStep;
    bool done = false;
    int frame = 0;

private:
    Engine::Sdl::RuntimeFrameSource inner;
    int gameFramesPerDrawnFrame;
};

// The test window on a stepped timer, a phone's size unless told, its screenshots into a folder.
inline Engine::Sdl::DesktopHost::Options PhoneWindow(SteppedTimer& timer, const std::filesystem::path& shots = "screenshots",
                                                     int width = 540, int height = 960) {
    Engine::Sdl::DesktopHost::Options options;
    options.timer = &timer;
    options.screenshotFolder = shots;
    options.title = HOST_WINDOW_TITLE;
    options.windowWidth = width;
    options.windowHeight = height;
    return options;
}

// A left mouse button event at a window point, into SDL's queue.
inline void PushMouse(Uint32 type, float x, float y) {
    SDL_Window* window = HostWindow();
    ASSERT_NE(window, nullptr);
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Sint32>(x);
    event.button.y = static_cast<Sint32>(y);
    event.button.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

// The mouse moving to a window point with the left button held.
inline void PushMotion(float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(x);
    event.motion.y = static_cast<Sint32>(y);
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.windowID = SDL_GetWindowID(HostWindow());
    SDL_PushEvent(&event);
}

}  // namespace Testing
