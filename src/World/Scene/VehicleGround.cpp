/*
 * Sets the body's local height each frame from its parent's world x and z.
 */
#include "World/Scene/VehicleGround.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"

namespace Ondara {

float VehicleGround::SurfaceHeight(float curvature, float x, float z) {
    if (curvature <= 0) return 0;
    // The cap keeps the root real: beyond the radius the height stays at -curvature. At radius 170
    // and distance 17 it is about -0.85.
    const float d2 = std::min(x * x + z * z, curvature * curvature);
    return std::sqrt(curvature * curvature - d2) - curvature;
}

void VehicleGround::LateUpdate() {
    Engine::Transform* body = transform();
    const Engine::Transform* vehicle = body->parent();
    if (vehicle == nullptr) return;
    const Engine::Vector3 at = vehicle->position();
    body->SetLocalPosition({0, SurfaceHeight(curvature, at.x, at.z), 0});
}

}  // namespace Ondara
