#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in for the turret's activation state until the colony world lands.
class BoostManagement : public Engine::SceneSingleton<BoostManagement> {
public:
    int turretBoostNum = 0;  // 3: waiting for a new period, 4: bought
    int turretCtr = 3;       // ad-paid uses left
};

}  // namespace Ondara
