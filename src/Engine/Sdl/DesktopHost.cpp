/*
 * Runs the window loop from setup to shutdown. Run creates SDL, the window and a renderer, then
 * repeats: EventTranslator turns SDL events into calls on the source, FramePacer gives the time
 * step, the source steps, and SdlRenderer draws its list. Screenshots are saved after drawing and
 * before presenting. The host either owns a RuntimeFrameSource or borrows a FrameSource, which
 * must then outlive it.
 */
#include "Engine/Sdl/DesktopHost.h"

#include <SDL.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/EventTranslator.h"
#include "Engine/Sdl/FramePacer.h"
#include "Engine/Sdl/RuntimeFrameSource.h"
#include "Engine/Sdl/SdlContext.h"
#include "Engine/Sdl/SdlHandles.h"
#include "Engine/Sdl/SdlRenderer.h"

namespace Engine::Sdl {
namespace {

// The longest a paused loop waits for an event before it goes round again.
constexpr Uint32 PAUSED_WAIT_MS = 100;

}  // namespace

DesktopHost::DesktopHost(Runtime& runtime) : DesktopHost(runtime, Options{}) {}

// ownedSource is declared before source in the class, so it is already built when the reference is
// bound to it.
DesktopHost::DesktopHost(Runtime& runtime, Options options)
    : ownedSource(std::make_unique<RuntimeFrameSource>(runtime)), source(*ownedSource), options(std::move(options)) {}

DesktopHost::DesktopHost(FrameSource& source) : DesktopHost(source, Options{}) {}

DesktopHost::DesktopHost(FrameSource& source, Options options) : source(source), options(std::move(options)) {}

DesktopHost::~DesktopHost() = default;

std::filesystem::path DesktopHost::NextScreenshotPath(const std::filesystem::path& folder) {
    for (int number = 1;; ++number) {
        std::filesystem::path path = folder / ("screenshot-" + std::to_string(number) + ".png");
        std::error_code error;
        // The overload with an error code reports false on failure instead of throwing, so a
        // folder that can't be queried ends the search. Gaps are filled: with 1 and 3 present, the
        // result is 2.
        if (!std::filesystem::exists(path, error)) return path;
    }
}

std::filesystem::path DesktopHost::ScreenshotFolder() const {
    if (!options.screenshotFolder.empty()) return options.screenshotFolder;
    const std::string dataFolder = Application::persistentDataPath();
    return dataFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(dataFolder);
}

int DesktopHost::Run() {
    // Destroyed in reverse order: the drawer first, then the renderer, the window and last the SDL
    // context.
    std::unique_ptr<SdlContext> context;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<SdlRenderer> drawer;
    try {
        context = std::make_unique<SdlContext>(SDL_INIT_VIDEO);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.windowWidth, options.windowHeight,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        // Sprites are scaled to the window; text is drawn at output resolution anyway.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The loop paces itself, so vsync stays off; software is the fallback without a GPU.
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
        drawer = std::make_unique<SdlRenderer>(renderer.get());
    } catch (const std::exception& error) {
        Log::Error(std::string("[DesktopHost] ") + error.what());
        return 1;
    }

    SdlFrameTimer sdlTimer;
    FramePacer pacer(options.timer != nullptr ? *options.timer : sdlTimer, options.framesPerSecond,
                     options.maxFrameSeconds);
    EventTranslator events(source, SdlRenderer::LOGICAL_WIDTH, SdlRenderer::LOGICAL_HEIGHT);
    while (true) {
        SDL_Event event;
        // The one event the wait takes off the queue must be handled here; the poll loop below
        // sees only the rest.
        if (events.paused() && !events.quitRequested() && SDL_WaitEventTimeout(&event, PAUSED_WAIT_MS) == 1) {
            events.Handle(event);
        }
        while (SDL_PollEvent(&event) == 1) events.Handle(event);
        if (events.quitRequested()) break;
        // Skips the pacer too; the long gap is cut to maxFrameSeconds by the first BeginFrame
        // after resuming.
        if (events.paused()) continue;

        source.Step(pacer.BeginFrame());
        if (source.QuitRequested()) break;
        drawer->Draw(source.BuildDrawList());
        if (events.TakeScreenshotRequest()) {
            const std::filesystem::path folder = ScreenshotFolder();
            const std::filesystem::path path = NextScreenshotPath(folder);
            if (drawer->SaveScreenshot(path)) Log::Info("[DesktopHost] screenshot saved to " + path.string());
        }
        for (const std::string& name : source.TakeScreenshotRequests()) {
            const std::filesystem::path path = ScreenshotFolder() / (name + ".png");
            if (drawer->SaveScreenshot(path)) Log::Info("[DesktopHost] screenshot saved to " + path.string());
        }
        // A request made during Step is served in the same frame. It is cleared even if the save
        // fails, so it isn't retried.
        if (pendingScreenshot) {
            drawer->SaveScreenshot(*pendingScreenshot);
            pendingScreenshot.reset();
        }
        SDL_RenderPresent(renderer.get());
        pacer.EndFrame();
    }
    // Both ways out of the loop pass here, so the source gets its closing calls while the window
    // still exists.
    events.Shutdown();
    return 0;
}

}  // namespace Engine::Sdl
