#pragma once

#include <SDL.h>

#include <vector>

#include "Engine/Render/DrawList.h"

namespace Engine::Sdl {

// A convex outline as a triangle fan, ready for SDL_RenderGeometry.
struct Shape {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Builds the geometry of rectangles and sprites: rounded corners, a fill that
// keeps the part left of `fillAmount` of the width, and a rotation about the
// centre (positive degrees turn anticlockwise on screen, as a UI rotation about
// z does). Texture coordinates span the unrotated rectangle.
class ShapeBuilder {
public:
    static Shape RoundedRect(const ScreenRect& rect, float cornerRadius, float rotationDegrees, float fillAmount,
                             Color32 color);

    // Points per quarter circle grow with the radius, within these bounds.
    static constexpr int MIN_CORNER_POINTS = 2;
    static constexpr int MAX_CORNER_POINTS = 12;
};

}  // namespace Engine::Sdl
