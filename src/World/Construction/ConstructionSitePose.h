#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// Poses one part of a building site from its animator's state: the scaffold
// rises while "Build" plays, the finished building bounces in "End", the
// smoke group lets out its puffs at each "Puff" event; a shown gear spins.
// The animator's events go on to the site's ConstructionAnimationEvents.
class ConstructionSitePose : public Engine::Behaviour {
public:
    enum class Part { SCAFFOLD, BUILDING, SMOKE };
    Part part = Part::SCAFFOLD;
    std::vector<Engine::Ref<Engine::GameObject>> puffs;
    Engine::Ref<Engine::GameObject> spinning;  // the gear
    Engine::Vector3 restScale = Engine::Vector3::one();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Ondara
