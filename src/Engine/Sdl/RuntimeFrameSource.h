#pragma once

#include "Engine/Render/ScreenCapture.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputState.h"
#include "Engine/Sdl/FrameSource.h"

namespace Engine::Sdl {

// The engine's runtime as the desktop host drives it: input goes to the
// runtime's InputState, application events to its behaviours. The runtime's
// own renderer slot should stay empty: the host draws the frame's list.
class RuntimeFrameSource final : public FrameSource {
public:
    explicit RuntimeFrameSource(Runtime& runtime);

    void Step(double deltaSeconds) override { runtime.Step(deltaSeconds); }
    const DrawList& BuildDrawList() override { return runtime.drawList(); }
    // The runtime's own request or Application::Quit.
    bool QuitRequested() const override;
    void SendPause(bool paused) override { runtime.SendApplicationPause(paused); }
    // Losing focus also drops held pointers and keys, as a phone does.
    void SendFocus(bool focused) override;
    void SendQuit() override { runtime.SendApplicationQuit(); }
    void SendPointer(const PointerInput& event) override { input.FeedPointer(event.pointerId, event.kind, event.position); }
    void SendText(std::string_view utf8) override { input.FeedText(utf8); }
    void SendKey(Key key) override { input.FeedKeyDown(key); }
    void SendScroll(float notches) override { input.FeedScroll(notches); }
    std::vector<std::string> TakeScreenshotRequests() override { return ScreenCapture::TakeRequests(runtime); }

private:
    Runtime& runtime;
    InputState& input;
};

}  // namespace Engine::Sdl
