#pragma once

#include "Economy/Views/TurretView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the turret's activation state (turretBoostNum) and its ad-paid uses left (turretCtr).
class BoostManagement : public Engine::SceneSingleton<BoostManagement, TurretView> {};

}  // namespace Ondara
