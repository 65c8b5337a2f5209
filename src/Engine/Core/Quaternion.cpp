#include "Engine/Core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;
constexpr double RAD_TO_DEG = 180.0 / std::numbers::pi;

float NormalizeDegrees(double degrees) {
    double result = std::fmod(degrees, 360.0);
    if (result < 0) result += 360.0;
    // fmod of a tiny negative angle can round up to exactly 360.
    return result >= 360.0 ? 0.0f : static_cast<float>(result);
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const double hx = degrees.x * DEG_TO_RAD * 0.5;
    const double hy = degrees.y * DEG_TO_RAD * 0.5;
    const double hz = degrees.z * DEG_TO_RAD * 0.5;
    const Quaternion qx(static_cast<float>(std::sin(hx)), 0, 0, static_cast<float>(std::cos(hx)));
    const Quaternion qy(0, static_cast<float>(std::sin(hy)), 0, static_cast<float>(std::cos(hy)));
    const Quaternion qz(0, 0, static_cast<float>(std::sin(hz)), static_cast<float>(std::cos(hz)));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const double h = degrees * DEG_TO_RAD * 0.5;
    const auto s = static_cast<float>(std::sin(h));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(h))};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (norm <= 0) return identity();
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix of y * x * z; see Euler.
    const double qx = x, qy = y, qz = z, qw = w;
    const double m12 = 2 * (qy * qz - qw * qx);
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ax, ay, az;
    if (std::abs(sinX) > 0.9999995) {
        // Looking straight up or down: z folds into y.
        ax = std::asin(sinX);
        ay = std::atan2(-2 * (qx * qz - qw * qy), 1 - 2 * (qy * qy + qz * qz));
        az = 0;
    } else {
        ax = std::asin(sinX);
        ay = std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy));
        az = std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz));
    }
    return {NormalizeDegrees(ax * RAD_TO_DEG), NormalizeDegrees(ay * RAD_TO_DEG), NormalizeDegrees(az * RAD_TO_DEG)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u(x, y, z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

}  // namespace Engine
