#pragma once

namespace Ondara::TurretIcons {

// The turret panel's small button pictures, drawn as flat vector shapes:
// watch a video, the membership's crown (lit and spent) and no connection.
inline constexpr const char* AD = "Ondara/Ui/ad";
inline constexpr const char* PREMIUM = "Ondara/Ui/premium";
inline constexpr const char* PREMIUM_OFF = "Ondara/Ui/premium_off";
inline constexpr const char* NO_CONNECTION = "Ondara/Ui/no_connection";

// Registers every picture with the current runtime; calling it again changes nothing.
void RegisterAll();

}  // namespace Ondara::TurretIcons
