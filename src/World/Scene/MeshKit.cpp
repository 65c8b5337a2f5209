/*
 * Supplies shared meshes and materials and builds scene objects from them. The constructor fills
 * the shape table once, while materials are made on first request and kept for the life of the
 * kit. Equal requests return the same pointer, so changing a returned material changes every part
 * that uses it. The shape-based builders all end in the last Part overload, which creates the
 * object and its renderer.
 */
#include "World/Scene/MeshKit.h"

namespace Ondara {

MeshKit::MeshKit() {
    using Shape = ColonyLook::Shape;
    shapes[Shape::BOX] = std::make_shared<Engine::Mesh>(Engine::Primitives::Box());
    shapes[Shape::SPHERE] = std::make_shared<Engine::Mesh>(Engine::Primitives::Sphere(10, 6));
    shapes[Shape::ROCK] = std::make_shared<Engine::Mesh>(Engine::Primitives::Icosahedron());
    shapes[Shape::CYLINDER] = std::make_shared<Engine::Mesh>(Engine::Primitives::Cylinder(12));
    shapes[Shape::CONE] = std::make_shared<Engine::Mesh>(Engine::Primitives::Cone(12));
    shapes[Shape::CAPSULE] = std::make_shared<Engine::Mesh>(Engine::Primitives::Capsule(8, 2));
}

// Throws std::out_of_range for a shape the constructor did not add, so a new Shape value needs an
// entry there.
std::shared_ptr<const Engine::Mesh> MeshKit::Shape(ColonyLook::Shape shape) const { return shapes.at(shape); }

namespace {

// Packs the four bytes into one number, alpha included: {1, 2, 3, 4} becomes 0x01020304. The casts
// come before the shifts because a byte would promote to signed int.
std::uint32_t Key(Engine::Color32 color) {
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | color.a;
}

}  // namespace

std::shared_ptr<Engine::Material> MeshKit::Colour(Engine::Color32 color) {
    // Indexing inserts a null pointer for a new key, and the reference lets the next line fill
    // that same slot.
    auto& material = colours[Key(color)];
    if (!material) material = std::make_shared<Engine::Material>(Engine::Material{"", color, false});
    return material;
}

std::shared_ptr<Engine::Material> MeshKit::Glow(Engine::Color32 color) {
    // Glows need their own map: the key does not hold the unlit flag, so a shared map would mix
    // lit and unlit materials.
    auto& material = glows[Key(color)];
    if (!material) material = std::make_shared<Engine::Material>(Engine::Material{"", color, true});
    return material;
}

std::shared_ptr<Engine::Material> MeshKit::Named(const std::string& name, Engine::Color32 color) {
    // The name alone is the key, so the colour counts only on the first call for that name.
    auto& material = named[name];
    if (!material) material = std::make_shared<Engine::Material>(Engine::Material{name, color, false});
    return material;
}

Engine::GameObject* MeshKit::Part(const std::string& name, Engine::Transform* parent, ColonyLook::Shape shape,
                                  Engine::Color32 color, Engine::Vector3 position, Engine::Vector3 scale,
                                  Engine::Vector3 euler) {
    Engine::GameObject* part = Part(name, parent, Shape(shape), Colour(color), position, scale);
    part->transform()->SetLocalEulerAngles(euler);
    return part;
}

Engine::GameObject* MeshKit::GlowPart(const std::string& name, Engine::Transform* parent, ColonyLook::Shape shape,
                                      Engine::Color32 color, Engine::Vector3 position, Engine::Vector3 scale,
                                      Engine::Vector3 euler) {
    Engine::GameObject* part = Part(name, parent, shape, color, position, scale, euler);
    // Replaces the pointer on this renderer only, leaving the shared lit material as it was.
    part->GetComponent<Engine::MeshRenderer>()->material = Glow(color);
    return part;
}

Engine::GameObject* MeshKit::Part(const std::string& name, Engine::Transform* parent,
                                  std::shared_ptr<const Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                                  Engine::Vector3 position, Engine::Vector3 scale) {
    Engine::GameObject* part = Engine::GameObject::Create(name, parent);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(scale);
    part->AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

}  // namespace Ondara
