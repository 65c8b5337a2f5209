#pragma once

namespace Ondara {

class BoostManagement;

// Fills the "turret" panel: the state and time left, the earnings, the uses
// spent in the period and the two ways to switch the turret on.
void AddTurretPanel(BoostManagement* activation);

}  // namespace Ondara
