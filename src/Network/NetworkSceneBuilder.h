#pragma once

#include <string>

#include "Network/NetworkManager.h"

namespace Ondara::Network {

// The session as the desktop makes it: the given default base URL (empty: no
// backend), the region from the environment's locale, the privacy policy as
// the key store holds it; no push, advertising or attribution service.
NetworkManager::Settings DesktopSessionSettings(const std::string& backendUrl);

// Adds the backend session object to the loading scene being built (it
// survives scene loads; a later copy destroys itself) and tells the save
// cycle that it exists.
void AddNetworkToLoadingScene(const NetworkManager::Settings& settings);

// The same for the game scene, where a session made by the loading scene
// already lives (this copy then destroys itself) or, in tests that build
// only the game scene, one without a backend starts.
void AddNetworkToGameScene();

}  // namespace Ondara::Network
