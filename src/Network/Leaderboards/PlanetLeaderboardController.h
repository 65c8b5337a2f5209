#pragma once

#include "Engine/Core/SceneSingleton.h"
#include "Network/Leaderboards/LeaderboardController.h"

namespace Ondara::Panels::Leaderboard::Controller {

// The board of the player's current planet (the key "map" as it reads when a load starts).
class PlanetLeaderboardController : public Engine::SceneSingleton<PlanetLeaderboardController, LeaderboardController> {
public:
    Engine::Task<void> InitializeData() override;
};

}  // namespace Ondara::Panels::Leaderboard::Controller
