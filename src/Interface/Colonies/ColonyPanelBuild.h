#pragma once

namespace Ondara {

class GameSceneManager;

// Fills the colony pages: "colonies" with a box per colony slot and
// "colonies2" with the buyable colony types, whose lines the colony manager
// makes from the line template given to it here.
void BuildColonyPanels(GameSceneManager& navigator);

}  // namespace Ondara
