#pragma once

#include "Economy/Views/ColonyDecorationsView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the research decorations accept the levels to show and a re-pick; it only keeps them.
class ChangeableObjects : public Engine::SceneSingleton<ChangeableObjects, ColonyDecorationsView> {
public:
    int spaceRealEstateLevel = 0;
    int paymentTechLevel = 0;
    int pickCount = 0;

    void SetSpaceRealEstate(int level) override { spaceRealEstateLevel = level; }
    void SetPaymentTech(int level) override { paymentTechLevel = level; }
    void PickActiveEnvironmentObjects() override { ++pickCount; }
};

}  // namespace Ondara
