#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Sdl/DesktopHost.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"

namespace Testing {

// One step of a play through the desktop host: what it does at its first
// frame, how many seconds of game time it lasts, and what it checks at its
// end; a screenshot named after it follows.
struct PlayStep {
    std::string name;
    double seconds;
    std::function<void()> start;
    std::function<void()> end;
};

// The host's options for a play: the stepped timer, the test window, screenshots into the folder.
inline Engine::Sdl::DesktopHost::Options PlayHostOptions(SteppedTimer& timer, const std::filesystem::path& shots) {
    Engine::Sdl::DesktopHost::Options options;
    options.timer = &timer;
    options.title = HOST_WINDOW_TITLE;
    options.screenshotFolder = shots;
    return options;
}

// Runs the steps in order on the source's drawn frames, then ends the host's loop.
inline void ScriptSteps(ScriptedSource& source, Engine::Sdl::DesktopHost& host, const std::vector<PlayStep>& steps,
                        const std::filesystem::path& shots, int gameFramesPerDrawnFrame) {
    auto current = std::make_shared<std::size_t>(0);
    auto stepEndFrame = std::make_shared<int>(0);
    source.script = [&source, &host, &steps, shots, gameFramesPerDrawnFrame, current, stepEndFrame](int frame) {
        if (frame < *stepEndFrame) return;
        if (*current == steps.size() + 1) {
            source.done = true;  // the last step's screenshot was drawn
            return;
        }
        if (*current > 0 && steps[*current - 1].end) steps[*current - 1].end();
        if (*current > 0) host.RequestScreenshot(shots / (steps[*current - 1].name + ".png"));
        if (*current == steps.size()) {
            ++*current;
            return;
        }
        if (steps[*current].start) steps[*current].start();
        *stepEndFrame = frame + static_cast<int>(steps[*current].seconds * 60 / gameFramesPerDrawnFrame);
        ++*current;
    };
}

}  // namespace Testing
