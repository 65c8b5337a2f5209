#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The meteor turret's activation state, which the turret offer's badge reads (World/Turret/BoostManagement).
class TurretView : public Engine::SingletonView<TurretView> {
public:
    int turretBoostNum = 1;  // 1 ready, 2 switched on, 3 waiting for a new period, 4 bought
    int turretCtr = 3;       // ad-paid uses left
    bool refreshPage = false;  // refresh the epic research values next frame (the boost panel was opened)
};

}  // namespace Ondara
