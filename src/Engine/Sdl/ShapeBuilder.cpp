/*
 * Builds a convex outline in the rectangle's own coordinates, cuts it at the fill limit, and only
 * then rotates the points and moves them to the screen. Each point gives a position and a texture
 * coordinate, and the result is fanned into triangles. Input that leaves nothing to draw gives an
 * empty Shape.
 */
#include "Engine/Sdl/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Sdl {
namespace {

struct Point {
    float x, y;
};

std::vector<Point> Outline(float width, float height, float radius) {
    if (radius < 0.5f) return {{0, 0}, {width, 0}, {width, height}, {0, height}};
    // Segments per corner, so a corner has one point more: radius 12 gives ceil(12 / 3) = 4
    // segments and 5 points, 20 for the outline.
    const int points = std::clamp(static_cast<int>(std::ceil(radius / 3)), ShapeBuilder::MIN_CORNER_POINTS,
                                  ShapeBuilder::MAX_CORNER_POINTS);
    // Corner centres clockwise from the top left; y grows downwards.
    const Point centres[4] = {{radius, radius}, {width - radius, radius}, {width - radius, height - radius},
                              {radius, height - radius}};
    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const double start = std::numbers::pi * (1 + corner * 0.5);
        for (int i = 0; i <= points; ++i) {
            const double angle = start + std::numbers::pi * 0.5 * i / points;
            outline.push_back({centres[corner].x + radius * static_cast<float>(std::cos(angle)),
                               centres[corner].y + radius * static_cast<float>(std::sin(angle))});
        }
    }
    return outline;
}

// Keeps the part of a convex outline with x <= limit.
std::vector<Point> ClipRight(const std::vector<Point>& outline, float limit) {
    std::vector<Point> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % outline.size()];
        const bool aIn = a.x <= limit;
        const bool bIn = b.x <= limit;
        if (aIn) kept.push_back(a);
        if (aIn != bIn) {
            // Only an edge that crosses the limit gets here, so b.x - a.x is not 0. From x = 0 to
            // 100 with limit 25, t is 0.25.
            const float t = (limit - a.x) / (b.x - a.x);
            kept.push_back({limit, a.y + (b.y - a.y) * t});
        }
    }
    return kept;
}

}  // namespace

Shape ShapeBuilder::RoundedRect(const ScreenRect& rect, float cornerRadius, float rotationDegrees, float fillAmount,
                                Color32 color) {
    Shape shape;
    // A fill that is not finite counts as full; the negated tests below also turn away a NaN size.
    const float fill = std::isfinite(fillAmount) ? std::min(fillAmount, 1.0f) : 1.0f;
    if (!(rect.w > 0) || !(rect.h > 0) || !(fill > 0)) return shape;
    const float radius = std::clamp(std::isfinite(cornerRadius) ? cornerRadius : 0, 0.0f, std::min(rect.w, rect.h) / 2);
    std::vector<Point> outline = Outline(rect.w, rect.h, radius);
    // Cut before rotating, so the limit follows the rectangle's own x axis: fill 0.25 of width 200
    // cuts at 50, where u is 0.25, so an image is cropped and not squeezed.
    if (fill < 1) outline = ClipRight(outline, rect.w * fill);
    if (outline.size() < 3) return shape;

    const double radians = (std::isfinite(rotationDegrees) ? rotationDegrees : 0) * std::numbers::pi / 180;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    const float halfW = rect.w / 2;
    const float halfH = rect.h / 2;
    const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
    for (const Point& point : outline) {
        const float x = point.x - halfW;
        const float y = point.y - halfH;
        // Anticlockwise on a y-down screen.
        const SDL_FPoint position{rect.x + halfW + x * cosine + y * sine, rect.y + halfH - x * sine + y * cosine};
        shape.vertices.push_back({position, vertexColor, {point.x / rect.w, point.y / rect.h}});
    }
    // Four points give (0, 1, 2) and (0, 2, 3); the fan covers the outline exactly because it is
    // convex.
    for (int i = 1; i + 1 < static_cast<int>(shape.vertices.size()); ++i) {
        shape.indices.insert(shape.indices.end(), {0, i, i + 1});
    }
    return shape;
}

}  // namespace Engine::Sdl
