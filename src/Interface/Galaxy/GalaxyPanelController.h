#pragma once

#include "Economy/Views/GalaxyPanelView.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: CloseGalaxyPanel and ClosePopup close the map and its planet popup; OpenGalaxyPanelAsync shows it and completes once its scroll view is ready.
// The galaxy map panel, as far as the economy closes it.
class GalaxyPanelController : public Engine::SceneSingleton<GalaxyPanelController, GalaxyPanelView> {
public:
    Engine::Ref<Engine::GameObject> galaxyUI;  // the map's objects
    Engine::Ref<Engine::GameObject> popup;     // the planet popup

    // Hides the map and plays "sceneback1"; the camera switch comes with the map.
    void CloseGalaxyPanel() override;
    void ClosePopup() override;
    // Shows the map; the async form completes once its scroll view is set up.
    void OpenGalaxyPanel();
    Engine::Task<void> OpenGalaxyPanelAsync();
    bool scrollViewReady = true;
};

}  // namespace Ondara
