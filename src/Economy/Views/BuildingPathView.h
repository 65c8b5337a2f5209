#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// A building's or a conveyor's own path, in walking order, as the colonies and
// the shipping boxes read it (World/Walkers/HouseWaypoints).
class BuildingPathView : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> houseWaypoints;
};

}  // namespace Ondara
