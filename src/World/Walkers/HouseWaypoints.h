#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Ondara {

// Stand-in until its subsystem is built: a building's or conveyor's own path, in walking order, that copies carry along.
class HouseWaypoints : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> houseWaypoints;

protected:
    // Copies of a building point at the copy's own path points.
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
