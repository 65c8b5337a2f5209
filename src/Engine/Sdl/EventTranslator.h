#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "Engine/Sdl/FrameSource.h"

namespace Engine::Sdl {

// Turns SDL events into the application, pointer and key calls of a frame source.
// Pause and focus are sent only when they change. Mouse coordinates arrive
// already in logical pixels (the renderer's logical size rewrites them);
// finger coordinates arrive as fractions of the logical area.
class EventTranslator {
public:
    EventTranslator(FrameSource& source, float logicalWidth, float logicalHeight);

    void Handle(const SDL_Event& event);

    // Sends what a closing app owes its scene, in order and once: pause, focus
    // lost (each unless already so), then quit.
    void Shutdown();

    bool quitRequested() const { return quit; }
    bool paused() const { return minimised || background; }
    // Whether F12 was pressed since the last call.
    bool TakeScreenshotRequest();

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SyncPause();
    void SetFocus(bool focus);
    int FingerSlot(SDL_FingerID finger, bool claim);

    FrameSource& source;
    float logicalWidth;
    float logicalHeight;
    bool quit = false;
    bool shutDown = false;
    bool minimised = false;
    bool background = false;
    bool pauseSent = false;
    bool focused = true;
    bool screenshotRequested = false;
    std::vector<SDL_FingerID> fingers;  // index = pointer id
    std::vector<bool> fingerUsed;
};

}  // namespace Engine::Sdl
