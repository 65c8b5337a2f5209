#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// Poses a small figure from its animator's state: legs swing while it runs
// ("Walk", "Run"), and the body rolls onto its back in "Death", lies there
// twitching in "Suffer" and rolls back in "Revive".
class FigurePose : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> legs;
    Engine::Ref<Engine::Transform> body;
    float swingDegrees = 25;
    float swingRate = 12;  // radians per second of state time

protected:
    void Update() override;
};

}  // namespace Ondara
