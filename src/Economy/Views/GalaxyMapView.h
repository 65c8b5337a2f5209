#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// What a planet pass asks of the galaxy map panel (Interface/Galaxy/GalaxyPanelController).
class GalaxyMapView : public Engine::SingletonView<GalaxyMapView> {
public:
    virtual void CloseGalaxyPanel() = 0;
    virtual void ClosePopup() = 0;
};

}  // namespace Ondara
