#pragma once

#include "Engine/Core/Vector3.h"

namespace Engine {

// A half line from origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
