#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in for the colony scene's research decorations until the colony world
// lands: it keeps the levels it was asked to show.
class ChangeableObjects : public Engine::SceneSingleton<ChangeableObjects> {
public:
    int spaceRealEstateLevel = 0;
    int paymentTechLevel = 0;
    int pickCount = 0;

    void SetSpaceRealEstate(int level) { spaceRealEstateLevel = level; }
    void SetPaymentTech(int level) { paymentTechLevel = level; }
    void PickActiveEnvironmentObjects() { ++pickCount; }
};

}  // namespace Ondara
