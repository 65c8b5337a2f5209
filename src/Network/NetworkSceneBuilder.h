#pragma once

namespace Ondara::Network {

// Adds the backend session object to the game scene being built (it survives
// scene loads; a later copy destroys itself) and tells the save cycle that
// it exists.
void AddNetworkToGameScene();

}  // namespace Ondara::Network
