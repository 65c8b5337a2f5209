#include "Engine/UI/Image.h"

#include <algorithm>

namespace Engine {

void Image::AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const {
    DrawCommand command;
    command.kind = sprite.empty() ? DrawCommand::Kind::RECT : DrawCommand::Kind::SPRITE;
    command.rect = quad.DrawRect();
    command.rotationDegrees = quad.RotationDegrees();
    command.color = DrawColor(groupAlpha);
    command.cornerRadius = cornerRadius * quad.VerticalScale();
    command.fillAmount = type == Type::FILLED ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    command.spriteId = sprite;
    list.commands.push_back(std::move(command));
}

}  // namespace Engine
