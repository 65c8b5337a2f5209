#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// What a planet pass asks of the galaxy map panel (Interface/Galaxy/GalaxyPanelController).
class GalaxyPanelView : public Engine::SingletonView<GalaxyPanelView> {
public:
    virtual void CloseGalaxyPanel() = 0;
    virtual void ClosePopup() = 0;
};

}  // namespace Ondara
