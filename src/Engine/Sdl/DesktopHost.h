#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Runtime.h"

#include "Engine/Sdl/FrameSource.h"
#include "Engine/Sdl/FrameTimer.h"

namespace Engine::Sdl {

// The desktop front end: opens the portrait window, and each frame pumps SDL
// events into the frame source, steps it with the measured frame time, draws
// its draw list and presents, at 60 frames a second. While the app is paused
// (window minimised, app in background) it steps nothing and waits for events,
// as a phone would. F12 saves a screenshot into the screenshot folder.
class DesktopHost {
public:
    struct Options {
        std::string title;  // the window's title bar
        int windowWidth = 540;
        int windowHeight = 960;
        int framesPerSecond = 60;
        double maxFrameSeconds = 0.1;
        std::filesystem::path screenshotFolder;  // empty: the data folder (Application::persistentDataPath)
        FrameTimer* timer = nullptr;             // null: SDL's clock
    };

    // Drives the runtime through a RuntimeFrameSource of its own.
    explicit DesktopHost(Runtime& runtime);
    DesktopHost(Runtime& runtime, Options options);
    explicit DesktopHost(FrameSource& source);
    DesktopHost(FrameSource& source, Options options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Runs until the window closes or the source asks to quit; 0 then, 1 when
    // the window or its renderer cannot be made (the reason is logged).
    int Run();

    // Saves the next drawn frame as PNG, for callers inside a frame.
    void RequestScreenshot(const std::filesystem::path& path) { pendingScreenshot = path; }

    // The first screenshot-N.png that does not exist yet in the folder.
    static std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

private:
    std::filesystem::path ScreenshotFolder() const;

    std::unique_ptr<FrameSource> ownedSource;
    FrameSource& source;
    Options options;
    std::optional<std::filesystem::path> pendingScreenshot;
};

}  // namespace Engine::Sdl
