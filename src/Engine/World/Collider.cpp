/*
 * Finds where rays meet spheres and boxes, and picks the nearest hit among the world's colliders.
 * Each shape answers with a distance along the ray, which Raycast compares and turns into a point.
 * Shapes wholly behind the origin are missed, and a ray starting inside one hits at distance 0.
 */
#include "Engine/World/Collider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 scale = transform()->lossyScale();
    const float r = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 c = transform()->TransformPoint(center);
    const Vector3 toCentre = c - ray.origin;
    const float along = Vector3::Dot(toCentre, ray.direction);
    // By Pythagoras this is the squared distance from the centre to the ray's line, which holds
    // only for a direction of length 1. A centre 10 ahead and 3 aside with radius 5 gives 9, so
    // half is 4 and the hits lie at 6 and 14.
    const float miss2 = Vector3::Dot(toCentre, toCentre) - along * along;
    if (miss2 > r * r) return std::nullopt;
    const float half = std::sqrt(r * r - miss2);
    const float nearHit = along - half;
    const float farHit = along + half;
    if (farHit < 0) return std::nullopt;
    return std::max(0.0f, nearHit);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // In the box's own frame the box is axis-aligned; distances scale back
    // by the length of the turned direction.
    const Transform* place = transform();
    const Vector3 origin = place->InverseTransformPoint(ray.origin);
    const Vector3 ahead = place->InverseTransformPoint(ray.origin + ray.direction);
    const Vector3 direction = ahead - origin;
    const Vector3 low = center - size / 2;
    const Vector3 high = center + size / 2;
    float enter = -1e30f;
    float leave = 1e30f;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    // Each axis narrows the stretch of the ray between its two faces; the ray is in the box while
    // inside all three. A unit box met head on from 5 away gives 4.5 to 5.5.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-9f) {
            // A ray parallel to these faces never crosses them, so it must already lie between
            // them.
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        // A ray running towards the negative side meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    if (leave < 0) return std::nullopt;
    // direction spans one world unit of the ray, so t is already in world units.
    return std::max(0.0f, enter);
}

namespace Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    Runtime* runtime = Runtime::Current();
    const WorldSystem* system = runtime != nullptr ? runtime->FindExtension<WorldSystem>() : nullptr;
    if (system == nullptr) return false;
    bool found = false;
    for (Collider* collider : system->colliders()) {
        if (!collider->isActiveAndEnabled()) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        // On equal distances the earlier collider stays. The caller's hit is left untouched when
        // nothing is hit.
        if (found && *distance >= hit.distance) continue;
        hit = {collider, ray.GetPoint(*distance), *distance};
        found = true;
    }
    return found;
}

}  // namespace Physics

}  // namespace Engine
