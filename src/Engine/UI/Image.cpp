/*
 * Turns an image into one draw command at most. A sprite id known to VectorSprites becomes
 * coloured triangles, another id a sprite, and an empty id a plain rectangle.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/UI/VectorSprites.h"

namespace Engine {

namespace {

Color32 Tinted(const Color& shape, Color32 image) {
    auto channel = [](float a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * static_cast<float>(b) + 0.5f);
    };
    return {channel(shape.r, image.r), channel(shape.g, image.g), channel(shape.b, image.b), channel(shape.a, image.a)};
}

// Each convex shape as a fan of triangles over the quad.
void AppendVectorSprite(const VectorSprites::Drawing& drawing, const ScreenQuad& quad, Color32 color, DrawList& list) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::TRIANGLES;
    command.rect = quad.Bounds();
    for (const VectorSprites::Shape& shape : drawing) {
        // Fewer than three points enclose no area, and a fully transparent shape is left out
        // below.
        if (shape.points.size() < 3) continue;
        const Color32 shapeColor = Tinted(shape.color, color);
        if (shapeColor.a == 0) continue;
        std::vector<ScreenPoint> outline;
        for (const Vector2& point : shape.points) {
            // Points are fractions of the rectangle: x = 0.25 in one that starts at 10 and is 200
            // wide lands at 60, before the screen transform.
            const Vector2 local{quad.rectMin.x + point.x * quad.rectSize.x, quad.rectMin.y + point.y * quad.rectSize.y};
            const Vector2 screen = quad.localToScreen.Apply(local);
            outline.push_back({screen.x, screen.y});
        }
        // Four points give the triangles 0-1-2 and 0-2-3, six vertices in all. Corners and colours
        // are pushed in pairs so that both lists keep the same length.
        for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
            for (const ScreenPoint& corner : {outline[0], outline[i], outline[i + 1]}) {
                command.vertices.push_back(corner);
                command.vertexColors.push_back(shapeColor);
            }
        }
    }
    if (!command.vertices.empty()) list.commands.push_back(std::move(command));
}

}  // namespace

void Image::AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const {
    if (const VectorSprites::Drawing* drawing = VectorSprites::Find(sprite)) {
        AppendVectorSprite(*drawing, quad, DrawColor(groupAlpha), list);
        return;
    }
    DrawCommand command;
    command.kind = sprite.empty() ? DrawCommand::Kind::RECT : DrawCommand::Kind::SPRITE;
    command.rect = quad.DrawRect();
    command.rotationDegrees = quad.RotationDegrees();
    command.color = DrawColor(groupAlpha);
    // The radius is in the rectangle's own units, so it grows with the quad's scale.
    command.cornerRadius = cornerRadius * quad.VerticalScale();
    command.fillAmount = type == Type::FILLED ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    command.spriteId = sprite;
    list.commands.push_back(std::move(command));
}

}  // namespace Engine
