#pragma once

#include "Engine/Core/PersistentSingleton.h"

namespace Ondara {

// The A/B-test settings that remote configuration hands in; kept across scene loads.
class ABTestsManager : public Engine::PersistentSingleton<ABTestsManager> {
public:
    float randomAdMultiplier = 2;
    bool seventyfive = false;
    bool hundredtwentyfive = false;

    // Either test switched on makes the random ad's multiplier 3; neither changes nothing.
    void TurretAdGemRandomAdDoubleTriple(bool seventyfive, bool hundredtwentyfive);
};

}  // namespace Ondara
