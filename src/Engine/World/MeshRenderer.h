#pragma once

#include <memory>

#include "Engine/World/WorldComponent.h"
#include "Engine/World/Material.h"
#include "Engine/World/Mesh.h"

namespace Engine {

// Draws a mesh at its object's place with a material, while active and enabled.
class MeshRenderer : public WorldComponent<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}
    MeshRenderer(const MeshRenderer& other) : WorldComponent(other), mesh(other.mesh), material(other.material),
        renderQueue(other.renderQueue), doubleSided(other.doubleSided), depthOffset(other.depthOffset) {}

    std::shared_ptr<const Mesh> mesh;
    // Shared between renderers: changing one colour recolours them all, as
    // with a shared material; give a renderer its own copy to tint it alone.
    std::shared_ptr<Material> material;
    int renderQueue = RenderQueue::GEOMETRY;
    bool doubleSided = false;  // faces seen from behind are drawn too
    // Added to its faces' depth when sorting: a small negative value keeps a
    // decal (a door, a window) in front of the wall it lies on.
    float depthOffset = 0;
};

}  // namespace Engine
