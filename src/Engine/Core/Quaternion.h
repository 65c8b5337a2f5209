#pragma once

#include "Engine/Core/Vector3.h"

namespace Engine {

// Rotation as a unit quaternion. Euler angles are in degrees and follow the
// usual game-engine convention: about z first, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Inverse(const Quaternion& q);
    // The rotation whose forward (local z) points along forward and whose up
    // lies in the plane of forward and upwards; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    Quaternion normalized() const;

    // Each angle in [0, 360).
    Vector3 eulerAngles() const;
    // eulerAngles().y alone, for the cost of one of the three.
    float eulerAngleY() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace Engine
