#pragma once

namespace Ondara::GalaxyIcons {

// The galaxy map's pictures, drawn as flat vector shapes and registered as
// sprite ids with the current runtime.
inline constexpr const char* STAR = "galaxy/star";
inline constexpr const char* DOT = "galaxy/dot";
inline constexpr const char* HALO = "galaxy/halo";
inline constexpr const char* NEBULA = "galaxy/nebula";
inline constexpr const char* SHOOTING_STAR = "galaxy/shooting_star";
inline constexpr const char* ROAD_COMPLETED = "galaxy/road_completed";
inline constexpr const char* ROAD_ON_THE_WAY = "galaxy/road_on_the_way";
inline constexpr const char* TICK = "galaxy/tick";
inline constexpr const char* NODE_RING = "galaxy/node_ring";
inline constexpr const char* PASS_ACTIVE = "galaxy/pass_active";
inline constexpr const char* PASS_DISABLED = "galaxy/pass_disabled";
inline constexpr const char* MONEY_ACTIVE = "galaxy/money_active";
inline constexpr const char* MONEY_DISABLED = "galaxy/money_disabled";
inline constexpr const char* BACK = "galaxy/back";
inline constexpr const char* INFO = "galaxy/info";
inline constexpr const char* CROSS = "galaxy/cross";
inline constexpr const char* VEIL_EDGE = "galaxy/veil_edge";

// Registers every picture, and one mineral crystal per catalogue planet
// under its mineral sprite id; calling it again changes nothing.
void RegisterAll();

}  // namespace Ondara::GalaxyIcons
