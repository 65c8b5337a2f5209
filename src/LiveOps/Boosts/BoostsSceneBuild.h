#pragma once

namespace Ondara::Boosts {

// Adds the boosts to the game scene being built: the catalogue's pictures,
// the boost manager, the double-earning manager with its claim panel, the
// "boosts" panel with both tabs and its limit popup, the "boostInfo" panel
// and, on the HUD, the strip of running boosts and the double-earning icon.
void AddBoostsToGameScene();

}  // namespace Ondara::Boosts
