#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Vector2.h"
#include "Engine/UI/Color.h"

namespace Engine {

// Sprites drawn as flat polygons instead of pictures: a sprite id registered
// here is drawn by an Image as its shapes, each a convex polygon in the unit
// square of the image's rectangle ((0, 0) bottom left, (1, 1) top right),
// tinted by the image's colour. The registry belongs to the current runtime.
class VectorSprites {
public:
    struct Shape {
        std::vector<Vector2> points;  // convex, in order round the outline
        Color color = Color::white();
    };
    using Drawing = std::vector<Shape>;

    static void Register(const std::string& spriteId, Drawing drawing);
    // Null when the id names no vector sprite.
    static const Drawing* Find(const std::string& spriteId);
    // The id under which rich text's "<sprite index=N>" finds its drawing;
    // the text renderer draws it in its own colours on the line.
    static std::string InlineSpriteId(int index);

    // Outline helpers, in unit-square coordinates.
    // An ellipse through the box (cx +- rx, cy +- ry).
    static std::vector<Vector2> Ellipse(float cx, float cy, float rx, float ry, int segments = 28);
    // A rectangle whose corners are rounded by rx across and ry up.
    static std::vector<Vector2> RoundedBox(float x0, float y0, float x1, float y1, float rx, float ry, int cornerPoints = 6);
    // A straight line of the given width from a to b.
    static std::vector<Vector2> Stroke(Vector2 a, Vector2 b, float width);

    // Coloured shapes of those outlines.
    static Shape Disc(float cx, float cy, float r, Color color) { return {Ellipse(cx, cy, r, r), color}; }
    static Shape Rounded(float x0, float y0, float x1, float y1, float r, Color color) {
        return {RoundedBox(x0, y0, x1, y1, r, r), color};
    }
    static Shape Line(Vector2 a, Vector2 b, float width, Color color) { return {Stroke(a, b, width), color}; }

    struct Registry {
        std::unordered_map<std::string, Drawing> drawings;
    };
};

}  // namespace Engine
