#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

class Transition;

// Arriving on a new planet (the pass left "scenerocket" at 1), the colony is
// first seen through the cloud transition.
class PlanetArrivalClouds : public Engine::Behaviour {
public:
    Engine::Ref<Transition> transition;

protected:
    void Start() override;
};

}  // namespace Ondara
