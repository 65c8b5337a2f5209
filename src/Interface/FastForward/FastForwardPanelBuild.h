#pragma once

namespace Ondara {

class GameSceneManager;

// The fast-forward screens of the game scene: the info popup in the panel
// "fastForwardInfo" (the rail badge opens it), the fast-forward page of the
// "boosts" panel, the claim panel over the panels, and the hours on the
// rail badge; all handed to ReBootManager.
void BuildFastForwardPanels(GameSceneManager& navigator);

}  // namespace Ondara
