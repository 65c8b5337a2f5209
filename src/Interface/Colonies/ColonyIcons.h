#pragma once

namespace Ondara::ColonyIcons {

// The colony pages' pictures, drawn as flat vector shapes: one building per
// colony type ("colonies/colony1" .. "colonies/colony20", each bigger than the
// last) on a round backing, and the line buy button's affordable and greyed faces.
inline constexpr int TYPE_PICTURES = 20;
inline constexpr const char* BUY = "colonies/buy";
inline constexpr const char* BUY_LOCKED = "colonies/buy_locked";

// Registers every picture with the current runtime; calling it again changes nothing.
void RegisterAll();

}  // namespace Ondara::ColonyIcons
