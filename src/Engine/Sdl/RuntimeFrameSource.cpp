#include "Engine/Sdl/RuntimeFrameSource.h"

#include "Engine/World/WorldSystem.h"

#include "Engine/Platform/Application.h"

namespace Engine::Sdl {

RuntimeFrameSource::RuntimeFrameSource(Runtime& runtime) : runtime(runtime), input(InputState::Of(runtime)) {
    // Frames go to a window: the world is worth drawing.
    WorldSystem::Of(runtime).SetDrawing(true);
}

bool RuntimeFrameSource::QuitRequested() const { return runtime.QuitRequested() || Application::quitRequested(); }

void RuntimeFrameSource::SendFocus(bool focused) {
    if (!focused) input.Reset();
    runtime.SendApplicationFocus(focused);
}

}  // namespace Engine::Sdl
