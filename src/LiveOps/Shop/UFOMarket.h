#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: MeteorTurret starts the permanent turret's purchase.
// The shop's market, as far as the turret panel reaches it. With no store
// on the device yet, the turret's purchase opens the store panel instead.
class UFOMarket : public Engine::SceneSingleton<UFOMarket> {
public:
    void MeteorTurret();
};

}  // namespace Ondara
