#pragma once

#include <optional>

#include "Engine/World/WorldComponent.h"
#include "Engine/World/Ray.h"

namespace Engine {

// A shape that rays can hit; there are no rigid bodies. Its centre is in the
// object's local space and follows the object.
class Collider : public WorldComponent<Collider> {
public:
    Vector3 center;

    // The distance along the ray to where it first enters the shape (0 when
    // the ray starts inside), or none.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other) : WorldComponent(other), center(other.center) {}
};

// A ball of the given radius, scaled by the object's largest scale.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    std::optional<float> Intersect(const Ray& ray) const override;
};

// A box of the given size, turned and scaled with the object.
class BoxCollider final : public Collider {
public:
    Vector3 size = Vector3::one();
    std::optional<float> Intersect(const Ray& ray) const override;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

namespace Physics {

// The nearest enabled collider on an active object hit within maxDistance;
// false when there is none.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f);

}  // namespace Physics

}  // namespace Engine
