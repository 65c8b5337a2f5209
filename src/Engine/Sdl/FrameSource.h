#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputState.h"
#include "Engine/Render/DrawList.h"

namespace Engine::Sdl {

// What the desktop host drives each frame: the engine's runtime (see
// RuntimeFrameSource), behind the few calls a front end needs. Pointers are
// in logical pixels: the mouse as InputState::MOUSE_POINTER, touches from 0.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual void Step(double deltaSeconds) = 0;
    // The list the last step produced; the host draws it.
    virtual const DrawList& BuildDrawList() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void SendPause(bool paused) = 0;
    virtual void SendFocus(bool focused) = 0;
    virtual void SendQuit() = 0;
    virtual void SendPointer(const PointerInput& event) = 0;
    virtual void SendText(std::string_view utf8) = 0;
    virtual void SendKey(Key key) = 0;
    // Mouse wheel notches, positive up; a source without a wheel ignores them.
    virtual void SendScroll(float /*notches*/) {}
    // Screenshots the game asked for since the last call, by file name without extension.
    virtual std::vector<std::string> TakeScreenshotRequests() { return {}; }
};

}  // namespace Engine::Sdl
