#pragma once

namespace Ondara::VehicleIcons {

// The shipping pages' pictures, drawn as flat vector shapes: one vehicle per
// catalogue model ("vehicles/vehicle1" .. "vehicles/vehicle10", each bigger
// than the last), the empty spot and the last-model tick.
inline constexpr int MODEL_PICTURES = 10;
inline constexpr const char* EMPTY_SPOT = "vehicles/empty";
inline constexpr const char* TICK = "shipping/tick";
inline constexpr const char* UPGRADE_ARROW = "shipping/upgrade";

// Registers every picture with the current runtime; calling it again changes nothing.
void RegisterAll();

}  // namespace Ondara::VehicleIcons
