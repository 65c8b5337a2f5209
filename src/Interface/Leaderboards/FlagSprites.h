#pragma once

#include <map>
#include <string>

namespace Ondara::Panels::Leaderboard::FlagSprites {

// Draws the flags of the regions the boards know (simple, readable at row
// size) and returns the atlas: lower-case region code to sprite id.
std::map<std::string, std::string> RegisterAll();

}  // namespace Ondara::Panels::Leaderboard::FlagSprites
