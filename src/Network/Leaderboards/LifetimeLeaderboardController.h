/*
 * Declares a board that supplies just its own InitializeData and takes loading, refreshing and
 * list handling from LeaderboardController, with SceneSingleton providing Instance.
 */
#pragma once

#include "Engine/Core/SceneSingleton.h"
#include "Network/Leaderboards/LeaderboardController.h"

namespace Ondara::Panels::Leaderboard::Controller {

// The all-time board: lifetime earnings.
class LifetimeLeaderboardController : public Engine::SceneSingleton<LifetimeLeaderboardController, LeaderboardController> {
public:
    Engine::Task<void> InitializeData() override;
};

}  // namespace Ondara::Panels::Leaderboard::Controller
