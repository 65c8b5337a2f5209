#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The gem store's own purchase handler: the shop's cells buy through their
// items, so only the turret panel's permanent-turret button is left here. Its
// presence in the game scene is one of the conditions of every grant.
class UFOMarket : public Engine::SceneSingleton<UFOMarket> {
public:
    void MeteorTurret();
};

}  // namespace Ondara
