#pragma once

namespace Ondara::Panels::Leaderboard {

// Fills the "leaderboard" and "set_username" panels, puts the boards'
// controllers and the username prompt's on them and binds their buttons.
void AddLeaderboardsToGameScene();

}  // namespace Ondara::Panels::Leaderboard
