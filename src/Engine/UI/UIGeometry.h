#pragma once

#include <optional>

#include "Engine/Core/Vector2.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

class Transform;

// A 2-D affine map (x' = a x + c y + tx, y' = b x + d y + ty): how a UI
// object's local plane lies in its canvas. A 3-D rotation is flattened onto
// the canvas plane, so a half turn about y mirrors.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    // None when the map squashes the plane to a line (a zero scale).
    std::optional<Affine2D> Inverse() const;

    // The local map of a transform: translation, rotation and scale.
    static Affine2D OfLocal(const Transform& transform);
};

// A rectangle of a UI object as drawn: its local rectangle mapped to the screen.
struct ScreenQuad {
    Affine2D localToScreen;  // local units to logical screen pixels (y down)
    Vector2 rectMin;         // the local rectangle
    Vector2 rectSize;

    // Centre, unrotated size and anticlockwise rotation, as draw commands take them.
    ScreenRect DrawRect() const;
    float RotationDegrees() const;
    // Vertical scale from local units to screen pixels (text sizes follow it).
    float VerticalScale() const;
    // The axis-aligned screen box around the quad.
    ScreenRect Bounds() const;
    bool Contains(Vector2 screenPoint) const;
    // Screen point to local units; none when the quad is degenerate.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
};

}  // namespace Engine
