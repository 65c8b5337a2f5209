#pragma once

#include <functional>
#include <string>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Vector3.h"
#include "Tasks/Tutorial/FingerConfig.h"

namespace Ondara::Tasks::Tutorial::Steps {

// A walk through a building's panels: the 3D finger on the building (whose
// tap the map lock lets through) until its panel opens, then the 2D finger
// on the button that leads on, page by page. Whatever way the player leaves
// a page, the walk offers the way back in from where they are, so a step
// never waits on a page that is no longer there.
struct PanelPath {
    std::string building;        // the building's tag, the one the map lets through
    Engine::Vector3 fingerAt;    // the 3D finger over it
    std::string panel;           // the panel its tap opens
    std::string secondPage;      // empty: none
    // The finger's place on each page, read when the page is shown (rows of
    // recycled lists exist only then); the walk waits until it can be read.
    std::function<bool(FingerConfig&)> onPanel;
    std::function<bool(FingerConfig&)> onSecondPage;
};

// Walks until done holds; leaves the map fully locked and no finger.
Engine::Task<void> WalkPanelPath(const PanelPath& path, std::function<bool()> done, Engine::CancellationToken token);

}  // namespace Ondara::Tasks::Tutorial::Steps
