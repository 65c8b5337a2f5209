/*
 * Does the plane geometry that places UI rectangles on the screen and takes screen points back to
 * local units. OfLocal flattens one transform to an affine map, and multiplying such maps down the
 * tree gives the localToScreen of a ScreenQuad. The quad's methods then read boxes, angle and
 * scale from that map, or invert it for pointer tests.
 */
#include "Engine/UI/UIGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Transform.h"

namespace Engine {

// The right-hand map is applied first, so a parent's map goes on the left of its child's.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
}

std::optional<Affine2D> Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the old one sent through the inverted axes and negated. For a scale of 2 with
    // tx = 10, the inverse has a = 0.5 and tx = -5, so 30 goes back to 10.
    return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::OfLocal(const Transform& transform) {
    const Vector3 scale = transform.localScale();
    const Quaternion rotation = transform.localRotation();
    const Vector3 xAxis = rotation * Vector3(scale.x, 0, 0);
    const Vector3 yAxis = rotation * Vector3(0, scale.y, 0);
    const Vector3 position = transform.localPosition();
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, position.x, position.y};
}

ScreenRect ScreenQuad::DrawRect() const {
    const Vector2 centre = localToScreen.Apply(rectMin + rectSize * 0.5f);
    // The length of a mapped edge does not change with rotation, so this is the size before
    // turning, about the true centre.
    const float width = localToScreen.ApplyVector({rectSize.x, 0}).magnitude();
    const float height = localToScreen.ApplyVector({0, rectSize.y}).magnitude();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

float ScreenQuad::RotationDegrees() const {
    // Screen y points down, so an anticlockwise turn has a negative y component.
    const Vector2 xAxis = localToScreen.ApplyVector({1, 0});
    const float degrees = std::atan2(-xAxis.y, xAxis.x) * 180.0f / std::numbers::pi_v<float>;
    // Rounding noise from upright objects becomes an exact zero.
    return std::fabs(degrees) < 1e-4f ? 0.0f : degrees;
}

float ScreenQuad::VerticalScale() const { return localToScreen.ApplyVector({0, 1}).magnitude(); }

ScreenRect ScreenQuad::Bounds() const {
    // After a turn or a mirroring, a different corner may hold each extreme, so all four are
    // compared.
    const Vector2 corners[4] = {localToScreen.Apply(rectMin), localToScreen.Apply(rectMin + Vector2(rectSize.x, 0)),
                                localToScreen.Apply(rectMin + rectSize), localToScreen.Apply(rectMin + Vector2(0, rectSize.y))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<Vector2> ScreenQuad::ScreenToLocal(Vector2 screenPoint) const {
    const std::optional<Affine2D> inverse = localToScreen.Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(screenPoint);
}

bool ScreenQuad::Contains(Vector2 screenPoint) const {
    // Testing in local units fits rotated rectangles exactly, unlike Bounds. Edges count as
    // inside, and a map with no inverse contains nothing.
    const std::optional<Vector2> local = ScreenToLocal(screenPoint);
    if (!local) return false;
    const Vector2 max = rectMin + rectSize;
    return local->x >= rectMin.x && local->x <= max.x && local->y >= rectMin.y && local->y <= max.y;
}

}  // namespace Engine
