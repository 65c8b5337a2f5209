/*
 * Turns a text and its style into one draw command made of styled runs. Runs does the styling and
 * is public so that a hit test can lay out the same runs as the drawing.
 */
#include "Engine/UI/UIText.h"

#include <cmath>

#include "Engine/UI/RichText.h"

namespace Engine {

std::vector<TextRun> UIText::Runs(float scale, Color32 color) const {
    // Font sizes become screen pixels here: 36 units at a scale of 0.5 is 18 pixels.
    const RichText::Style base{color, fontSize * scale, fontStyle == FontStyle::BOLD, scale};
    if (richText) return RichText::Parse(text, base);
    TextRun run;
    run.text = text;
    run.color = base.color;
    run.fontSize = base.fontSize;
    run.bold = base.bold;
    return {run};
}

void UIText::AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const {
    if (text.empty()) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::TEXT;
    command.rect = quad.DrawRect();
    command.rotationDegrees = quad.RotationDegrees();
    command.align = alignment;
    command.color = DrawColor(groupAlpha);
    command.fitToRect = resizeTextForBestFit;
    command.minFontSize = resizeTextMinSize * quad.VerticalScale();

    // Runs are styled opaque, then all faded by the text's own alpha, so fading
    // a text fades its tagged colours too.
    Color32 opaque = command.color;
    opaque.a = 255;
    command.runs = Runs(quad.VerticalScale(), opaque);
    for (TextRun& run : command.runs) {
        // Multiplies the two alphas as shares of 255: a run at 128 in a text at 128 ends at 64.
        run.color.a = static_cast<std::uint8_t>(std::lround(run.color.a * (command.color.a / 255.0f)));
    }
    list.commands.push_back(std::move(command));
}

}  // namespace Engine
