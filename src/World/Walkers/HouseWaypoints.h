#pragma once

#include "Economy/Views/BuildingPathView.h"

namespace Ondara {

// Stand-in until its subsystem is built: a building's or conveyor's own path, in walking order, that copies carry along.
class HouseWaypoints : public BuildingPathView {
protected:
    // Copies of a building point at the copy's own path points.
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
