/*
 * Plays the game in a desktop window: connects an audio backend and a window host to the app's
 * runtime, runs until the host returns, then shuts the app down.
 */
#include "App/DesktopWindow.h"

#include "Engine/Platform/Application.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Sdl/SdlAudioBackend.h"

namespace Ondara::App {

int RunDesktopWindow(GameApp& app) {
    Engine::Sdl::DesktopHost::Options options;
    options.title = GAME_TITLE;
    options.screenshotFolder = Engine::Application::persistentDataPath();
    Engine::Sdl::SdlAudioBackend audio;
    app.runtime().SetAudioBackend(&audio);
    int exitCode = 0;
    {
        Engine::Sdl::DesktopHost host(app.runtime(), options);
        exitCode = host.Run();
    }
    // The window sent pause, focus and quit as it closed.
    app.Shutdown(true);
    // The backend is local to this function, so the runtime lets go of it before the return.
    app.runtime().SetAudioBackend(nullptr);
    return exitCode;
}

}  // namespace Ondara::App
