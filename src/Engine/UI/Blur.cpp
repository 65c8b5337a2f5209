/*
 * Adds one blur command covering the quad's bounds, with the radius scaled by the quad and the
 * snapshot number identifying the picture.
 */
#include "Engine/UI/Blur.h"

namespace Engine {

void Blur::AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const {
    DrawCommand command;
    command.kind = DrawCommand::Kind::BLUR;
    command.rect = quad.Bounds();
    command.color = DrawColor(groupAlpha);
    command.blurRadius = blurRadius * quad.VerticalScale();
    command.blurSnapshot = snapshot();
    list.commands.push_back(std::move(command));
}

}  // namespace Engine
