#pragma once

#include "Foundation/Panels/PanelsSceneBuilder.h"

namespace Ondara {

// Adds the foundation to the game scene being built: the analytics service
// hosts and the play-time tracker, the panels, sound and settings of
// AddPanelsToGameScene, the notification rail, the local occurrence log and
// the save cycle.
PanelsScene AddFoundationToGameScene();

}  // namespace Ondara
