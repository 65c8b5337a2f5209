#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/World/Material.h"
#include "Engine/World/Mesh.h"

namespace Ondara {

// Light tiles laid flat along a path.
struct RoadTiles {
    std::shared_ptr<const Engine::Mesh> mesh;  // a unit box
    std::shared_ptr<Engine::Material> material;
    float size = 1.5f;
    float gap = 0.35f;

    // Tiles along the path's points, as children of parent (points in its space).
    void Lay(Engine::Transform* parent, const std::vector<Engine::Vector3>& path) const;
};

// The side road from a fixed point (the end of the shared road) to a
// building's own path: relaid whenever the colonies move the building.
class RoadBranch : public Engine::Behaviour {
public:
    RoadTiles tiles;
    Engine::Vector3 from;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> laid;
    Engine::Vector3 laidTo{1e9f, 1e9f, 1e9f};
};

}  // namespace Ondara
