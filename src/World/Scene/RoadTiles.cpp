/*
 * Lays tiles along a line of points and keeps a side road joined to a building. Each late update,
 * RoadBranch compares the first house waypoint with the end it last laid to, and on a change swaps
 * the old tiles for a new set under a fresh holder.
 */
#include "World/Scene/RoadTiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/World/MeshRenderer.h"
#include "World/Walkers/HouseWaypoints.h"

namespace Ondara {

void RoadTiles::Lay(Engine::Transform* parent, const std::vector<Engine::Vector3>& path) const {
    const float step = size + gap;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Engine::Vector3 start = path[i];
        const Engine::Vector3 end = path[i + 1];
        const float length = Engine::Vector3::Distance(start, end);
        // With step 1.85, a length of 10 gives 5.4, so 5 tiles: one every 2 units, each 2 - 0.35 =
        // 1.65 long. Rounding stretches or shrinks the tiles to fit the segment, and a very short
        // one still gets one tile.
        const int count = std::max(1, static_cast<int>(std::round(length / step)));
        const float yaw = std::atan2(end.x - start.x, end.z - start.z) * 180 / std::numbers::pi_v<float>;
        for (int t = 0; t < count; ++t) {
            const float along = (static_cast<float>(t) + 0.5f) / static_cast<float>(count);
            Engine::GameObject* tile = Engine::GameObject::Create("Road Tile", parent);
            tile->transform()->SetLocalPosition(Engine::Vector3::Lerp(start, end, along) + Engine::Vector3(0, 0.03f, 0));
            tile->transform()->SetLocalEulerAngles({0, yaw, 0});
            tile->transform()->SetLocalScale({size * 1.3f, 0.06f, std::max(0.2f, length / static_cast<float>(count) - gap)});
            auto* renderer = tile->AddComponent<Engine::MeshRenderer>(mesh, material);
            renderer->renderQueue = Engine::RenderQueue::SURFACE;
        }
    }
}

void RoadBranch::LateUpdate() {
    const auto* path = GetComponent<HouseWaypoints>();
    if (path == nullptr || path->houseWaypoints.empty() || !path->houseWaypoints.front()) return;
    Engine::Vector3 to = path->houseWaypoints.front()->position();
    to.y = 0;
    // The far-off initial value of laidTo makes the first pass lay the road. Height is flattened
    // beforehand, so vertical movement alone does not relay it.
    if (Engine::Vector3::Distance(to, laidTo) < 0.01f) return;
    laidTo = to;
    Engine::Destroy(laid);
    Engine::GameObject* holder = Engine::GameObject::Create("Road Branch");
    laid = holder;
    tiles.Lay(holder->transform(), {from, to});
}

// The holder is created without a parent, so it has to be destroyed explicitly.
void RoadBranch::OnDestroy() { Engine::Destroy(laid); }

}  // namespace Ondara
