#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The gem store panel's buttons; its presence in the game scene is one of
// the conditions of every grant.
class UFOMarket : public Engine::SceneSingleton<UFOMarket> {
public:
    void MeteorTurret();
    void BoxofDiamonds();
    void SpaceCart();
    void DiamondsPile();
    void AdvancedSilo();
    void RocketofGems();
    void HouseofGems();
    void xMasSkinBundle();
    void xMasSolar();
    void xMasTurret();
    void ValentineSkinBundle();
    void ValentineSolar();
    void ValentineTurret();
    void GalaxyClubMembership();
};

}  // namespace Ondara
