/*
 * On cloning, swaps each held path point for the copy's counterpart.
 */
#include "World/Walkers/HouseWaypoints.h"

#include "Engine/Core/CloneMap.h"

namespace Ondara {

void HouseWaypoints::OnCloned(const Engine::CloneMap& map) {
    for (auto& point : houseWaypoints) point = map.Map(point);
}

}  // namespace Ondara
