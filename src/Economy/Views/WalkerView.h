#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// An astronaut's walker as the spawn loop sets it off (World/Walkers/AnimalRunningAI).
class WalkerView : public Engine::Behaviour {
public:
    int wpIndex = 0;
    bool idle = false;
    int astroSitu = 0;
    bool isBulletAstronaut = false;
    std::vector<Engine::Ref<Engine::Transform>> wPoints;

    void UpdateWaypoints(const std::vector<Engine::Ref<Engine::Transform>>& waypoints) { wPoints = waypoints; }
};

}  // namespace Ondara
