#pragma once

namespace Ondara {

class GameSceneManager;

// Fills the named panels "shipping" (the vehicle spots, the fleet's capacity
// and size) and "shipping2" (the models offered for the chosen spot), each a
// recycled list, and hands the fleet its texts.
void BuildShippingPanels(GameSceneManager& navigator);

}  // namespace Ondara
