#pragma once

#include "Foundation/Panels/PanelsSceneBuilder.h"

namespace Ondara {

// Adds the foundation to the game scene being built: the panels, sound and
// settings of AddPanelsToGameScene, the notification rail and the local
// occurrence log.
PanelsScene AddFoundationToGameScene();

}  // namespace Ondara
