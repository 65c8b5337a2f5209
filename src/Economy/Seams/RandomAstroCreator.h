#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in for the decorative walkers until the colony world lands: it counts
// the rocket-to-cave walkers it was asked for while the rocket rests.
class RandomAstroCreator : public Engine::SceneSingleton<RandomAstroCreator> {
public:
    int rocketToCaveCount = 0;

    void CreateRocketToCave();
};

}  // namespace Ondara
