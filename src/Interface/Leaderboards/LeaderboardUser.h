#pragma once

#include <optional>
#include <string>

namespace Ondara::Panels::Leaderboard::Model {

// One row of a board, as the backend ranked it.
struct LeaderboardUser {
    int UserId = 0;
    double Ranking = 0;  // the place counted from 0
    double Score = 0;
    std::optional<std::string> Username;
    std::optional<std::string> Region;
    bool IsOnline = false;
};

// What the own row shows as its score.
enum class ScoreType { LIFETIME_EARNING = 0, MONEY_PER_SECOND = 1 };

// A username as the boards show it: cut before its first "#" (the tag the
// backend may add), empty when there is none.
std::string ShownUsername(const std::optional<std::string>& username);

}  // namespace Ondara::Panels::Leaderboard::Model
