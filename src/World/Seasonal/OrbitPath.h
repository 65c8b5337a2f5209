#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// Flies its object round a circle, facing the way it goes (the sleigh's
// flight over the colony).
class OrbitPath : public Engine::Behaviour {
public:
    Engine::Vector3 center;
    float radius = 10;
    float secondsPerTurn = 20;
    float angle = 0;  // radians

protected:
    void Update() override;
};

}  // namespace Ondara
