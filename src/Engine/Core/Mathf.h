#pragma once

#include <algorithm>
#include <cmath>

#include "Engine/Core/Vector3.h"

// The scalar and vector steps that behaviours take towards a target each frame.
namespace Engine::Mathf {

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

// t outside [0, 1] stops at the ends.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f)); }

// The shorter way round, in degrees.
inline float LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

// At most maxDelta closer, never past the target.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    if ((target > current ? target - current : current - target) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = delta.magnitude();
    if (distance <= maxDistance || distance == 0) return target;
    return current + delta / distance * maxDistance;
}

}  // namespace Engine::Mathf
