#pragma once

#include "Economy/Views/BuildingPathView.h"

namespace Ondara {

// A building's (or the conveyor's) own path, in walking order; the colonies
// append it to the shared road. Copies carry their own points along.
class HouseWaypoints : public BuildingPathView {
protected:
    // Copies of a building point at the copy's own path points.
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara
