#pragma once

namespace Ondara::Shop::DailyRewards::RewardsIcons {

// The daily rewards' own pictures as flat vector sprites, registered with the current runtime.
inline constexpr const char* GIFT = "rewards/gift";
inline constexpr const char* DOT = "rewards/dot";
inline constexpr const char* DOT_DONE = "rewards/dot_done";
inline constexpr const char* VAULT = "rewards/vault";
inline constexpr const char* UPGRADE = "rewards/upgrade";
// The gem collector's HUD icon: a saucer that beams gems up into its dome.
inline constexpr const char* UFO = "rewards/ufo";

void RegisterAll();

}  // namespace Ondara::Shop::DailyRewards::RewardsIcons
