/*
 * Builds, combines and takes apart rotations held as x, y, z, w. Euler angles are in degrees and
 * turn about z first, then x, then y; eulerAngles reverses this through the matrix terms in
 * EulerTerms. Trigonometry runs in double and is cut to float at the end, while products stay in
 * float. Rotating a vector expects a unit quaternion, so LookRotation and Slerp normalize their
 * results.
 */
#include "Engine/Core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;
constexpr double RAD_TO_DEG = 180.0 / std::numbers::pi;

float NormalizeDegrees(double degrees) {
    // fmod keeps the sign of its input, hence the correction: -30 becomes 330, and 725 becomes 5.
    double result = std::fmod(degrees, 360.0);
    if (result < 0) result += 360.0;
    // fmod of a tiny negative angle can round up to exactly 360.
    return result >= 360.0 ? 0.0f : static_cast<float>(result);
}

// sin(±0) is ±0 and cos(±0) is 1, exactly: a turn about one axis spares the
// library calls for the other two.
struct HalfTurn {
    float sin, cos;
    explicit HalfTurn(double half)
        : sin(half == 0 ? static_cast<float>(half) : static_cast<float>(std::sin(half))),
          cos(half == 0 ? 1.0f : static_cast<float>(std::cos(half))) {}
};
}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const double hx = degrees.x * DEG_TO_RAD * 0.5;
    const double hy = degrees.y * DEG_TO_RAD * 0.5;
    const double hz = degrees.z * DEG_TO_RAD * 0.5;
    const HalfTurn tx(hx), ty(hy), tz(hz);
    // A finite turn about one axis at most: the product below multiplies and
    // adds only exact zeros and ones to it, which leaves its sine and cosine
    // as they are and turns every zero into +0.
    const bool oneAxis = (hx != 0) + (hy != 0) + (hz != 0) <= 1;
    // Infinite or NaN angles must take the full product, where NaN times zero spreads NaN to the
    // other components. For (90, 0, 0) the short form gives about (0.7071, 0, 0, 0.7071).
    if (oneAxis && std::isfinite(hx) && std::isfinite(hy) && std::isfinite(hz)) {
        return {tx.sin + 0.0f, ty.sin + 0.0f, tz.sin + 0.0f, tx.cos * ty.cos * tz.cos};
    }
    const Quaternion qx(tx.sin, 0, 0, tx.cos);
    const Quaternion qy(0, ty.sin, 0, ty.cos);
    const Quaternion qz(0, 0, tz.sin, tz.cos);
    // The rightmost factor acts on a vector first, so this order must match the matrix terms in
    // EulerTerms.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const double h = degrees * DEG_TO_RAD * 0.5;
    const auto s = static_cast<float>(std::sin(h));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(h))};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    // This is the squared length, so the division is right for non-unit input too: (0, 0, 0, 2)
    // gives w = 2 / 4 = 0.5.
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (norm <= 0) return identity();
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Quaternion Quaternion::normalized() const {
    const double norm = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z +
                                  static_cast<double>(w) * w);
    // A near-zero quaternion has no usable direction; identity avoids dividing by almost nothing.
    if (norm < 1e-12) return identity();
    return {static_cast<float>(x / norm), static_cast<float>(y / norm), static_cast<float>(z / norm),
            static_cast<float>(w / norm)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(upwards, f).normalized();
    // The helper axis must not be nearly parallel to f, so forward serves only while f.z is below
    // 0.9 in size. For f = (0, 1, 0) this gives r = (-1, 0, 0).
    if (r == Vector3::zero()) {
        // Looking along the up axis: any right angle to it will do.
        r = Vector3::Cross(std::abs(f.z) < 0.9f ? Vector3::forward() : Vector3::right(), f).normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);
    // The matrix with columns r, u, f, turned into a quaternion.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // trace + 1 equals 4 * qw * qw, so s is 4 * qw and above 2 here. The other branches start from
    // the largest diagonal entry instead, which keeps the divisor away from zero.
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw))
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    const double k = std::clamp(static_cast<double>(t), 0.0, 1.0);
    double cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0) {  // the shorter way round
        cosine = -cosine;
        // Negating all four components leaves the rotation the same, so only the path changes, not
        // its end.
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    double wa = 1 - k;
    double wb = k;
    // Closer than this the sine nears 0 and dividing by it loses precision; the plain weights 1 -
    // k and k serve, and normalized() restores unit length.
    if (cosine < 0.9995) {
        const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
        const double sine = std::sin(angle);
        wa = std::sin((1 - k) * angle) / sine;
        wb = std::sin(k * angle) / sine;
    }
    return Quaternion(static_cast<float>(wa * a.x + wb * end.x), static_cast<float>(wa * a.y + wb * end.y),
                      static_cast<float>(wa * a.z + wb * end.z), static_cast<float>(wa * a.w + wb * end.w))
        .normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // abs treats q and -q as the same rotation, and min keeps rounding from passing 1, where acos
    // gives NaN. A quarter turn against identity has cosine 0.7071, so 45 degrees, doubled to 90.
    const double cosine = std::min(1.0, std::abs(static_cast<double>(Dot(a.normalized(), b.normalized()))));
    return static_cast<float>(2 * std::acos(cosine) * RAD_TO_DEG);
}

namespace {
// Rotation matrix of y * x * z; see Euler. Looking straight up or down, z
// folds into y.
struct EulerTerms {
    double qx, qy, qz, qw, sinX;
    bool folded;
    explicit EulerTerms(const Quaternion& q) : qx(q.x), qy(q.y), qz(q.z), qw(q.w) {
        const double m12 = 2 * (qy * qz - qw * qx);
        sinX = std::clamp(-m12, -1.0, 1.0);
        // Reached within about 0.06 degrees of straight up or down, where the usual atan2
        // arguments both approach 0 and y and z cannot be told apart.
        folded = std::abs(sinX) > 0.9999995;
    }
    double y() const {
        return folded ? std::atan2(-2 * (qx * qz - qw * qy), 1 - 2 * (qy * qy + qz * qz))
                      : std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy));
    }
};
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    const EulerTerms terms(*this);
    const double ax = std::asin(terms.sinX);
    const double ay = terms.y();
    const double az = terms.folded ? 0 : std::atan2(2 * (terms.qx * terms.qy + terms.qw * terms.qz),
                                                    1 - 2 * (terms.qx * terms.qx + terms.qz * terms.qz));
    return {NormalizeDegrees(ax * RAD_TO_DEG), NormalizeDegrees(ay * RAD_TO_DEG), NormalizeDegrees(az * RAD_TO_DEG)};
}

// Gives the same value as eulerAngles().y without working out the other two angles.
float Quaternion::eulerAngleY() const { return NormalizeDegrees(EulerTerms(*this).y() * RAD_TO_DEG); }

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u(x, y, z);
    // For a unit quaternion this equals q * v * inverse(q), at the cost of two cross products.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

}  // namespace Engine
