#pragma once

#include "Interface/Hud/HudLayout.h"

namespace Ondara {

struct PanelsScene;

// Adds the game interface to the game scene being built: the HUD on the
// panel manager's HUD canvas (scaled from a 1080-unit-wide layout), the frame
// that hides and shows the canvases, the warning badges, the dark overlay's
// closer and the planet-change explanation.
HudScene AddInterfaceToGameScene(const PanelsScene& panels);

}  // namespace Ondara
