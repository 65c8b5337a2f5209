#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the turret's activation state (turretBoostNum) and its ad-paid uses left (turretCtr).
class BoostManagement : public Engine::SceneSingleton<BoostManagement> {
public:
    int turretBoostNum = 0;  // 3: waiting for a new period, 4: bought
    int turretCtr = 3;       // ad-paid uses left
};

}  // namespace Ondara
