/*
 * Turns a stored username into the text the boards show.
 */
#include "Interface/Leaderboards/LeaderboardUser.h"

namespace Ondara::Panels::Leaderboard::Model {

std::string ShownUsername(const std::optional<std::string>& username) {
    if (!username) return "";
    // "Ann#12" gives "Ann"; without a "#" find returns npos and substr keeps the whole name.
    return username->substr(0, username->find('#'));
}

}  // namespace Ondara::Panels::Leaderboard::Model
