#pragma once

namespace Ondara {

// Adds boosts, rewards, the shop and the live events to the game scene being
// built: the gem collector, the premium membership, the daily rewards and the
// special events.
void AddLiveOpsToGameScene();

}  // namespace Ondara
