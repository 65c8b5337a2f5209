#pragma once

#include "Economy/Views/DecorativeWalkersView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: CreateRocketToCave starts a decorative walker while the rocket rests; it only counts them.
class RandomAstroCreator : public Engine::SceneSingleton<RandomAstroCreator, DecorativeWalkersView> {
public:
    int rocketToCaveCount = 0;

    void CreateRocketToCave() override;
};

}  // namespace Ondara
