#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/World/Material.h"
#include "Engine/World/Mesh.h"
#include "Engine/World/MeshRenderer.h"
#include "World/Scene/ColonyLook.h"

namespace Ondara {

// Shared meshes and materials for building the colony from primitives: one
// mesh per shape, one material per colour, so thousands of parts cost little.
class MeshKit {
public:
    MeshKit();

    std::shared_ptr<const Engine::Mesh> Shape(ColonyLook::Shape shape) const;
    std::shared_ptr<Engine::Material> Colour(Engine::Color32 color);
    std::shared_ptr<Engine::Material> Named(const std::string& name, Engine::Color32 color);
    // An unlit material: it shows its colour whatever the light.
    std::shared_ptr<Engine::Material> Glow(Engine::Color32 color);

    // A child object showing a primitive.
    Engine::GameObject* Part(const std::string& name, Engine::Transform* parent, ColonyLook::Shape shape,
                             Engine::Color32 color, Engine::Vector3 position, Engine::Vector3 scale,
                             Engine::Vector3 euler = Engine::Vector3::zero());
    // The same, unlit: it shines in its own colour.
    Engine::GameObject* GlowPart(const std::string& name, Engine::Transform* parent, ColonyLook::Shape shape,
                                 Engine::Color32 color, Engine::Vector3 position, Engine::Vector3 scale,
                                 Engine::Vector3 euler = Engine::Vector3::zero());
    // A child object showing any mesh.
    Engine::GameObject* Part(const std::string& name, Engine::Transform* parent, std::shared_ptr<const Engine::Mesh> mesh,
                             std::shared_ptr<Engine::Material> material, Engine::Vector3 position,
                             Engine::Vector3 scale = Engine::Vector3::one());

private:
    std::map<ColonyLook::Shape, std::shared_ptr<const Engine::Mesh>> shapes;
    std::map<std::uint32_t, std::shared_ptr<Engine::Material>> colours;
    std::map<std::uint32_t, std::shared_ptr<Engine::Material>> glows;
    std::map<std::string, std::shared_ptr<Engine::Material>> named;
};

}  // namespace Ondara
