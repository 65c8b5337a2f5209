/*
 * Finds the link under a screen point by laying the text out again and testing the box of each
 * piece. The first overload picks a measurer, the renderer's if it has one and otherwise the
 * approximate one, and the second does the layout and the search. Nothing is kept between calls.
 */
#include "Engine/UI/TextHitTest.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"

namespace Engine {

namespace {

// The headless stand-in for a font: every glyph byte half an em wide.
class ApproximateMeasurer final : public TextMeasurer {
public:
    float Width(const std::string& text, float fontSize, bool) override {
        // Four bytes at size 20 come to 40 wide.
        return static_cast<float>(text.size()) * fontSize * 0.5f;
    }
    float LineHeight(float fontSize, bool) override { return fontSize * 1.2f; }
};

bool Inside(const ScreenRect& box, Vector2 point) {
    // The right and bottom edges are left out, so a point where two boxes meet belongs to one of
    // them.
    return point.x >= box.x && point.x < box.x + box.w && point.y >= box.y && point.y < box.y + box.h;
}

}  // namespace

std::optional<std::string> TextHitTest::LinkAt(const UIText& text, Vector2 screenPoint) {
    Runtime* runtime = Runtime::Current();
    Renderer* renderer = runtime != nullptr ? runtime->renderer() : nullptr;
    if (TextMeasurer* measurer = renderer != nullptr ? renderer->textMeasurer() : nullptr) {
        return LinkAt(text, screenPoint, *measurer);
    }
    ApproximateMeasurer approximate;
    return LinkAt(text, screenPoint, approximate);
}

std::optional<std::string> TextHitTest::LinkAt(const UIText& text, Vector2 screenPoint, TextMeasurer& measurer) {
    const RectTransform* rect = RectTransform::Of(text.gameObject());
    const std::optional<ScreenQuad> quad = rect != nullptr ? rect->screenQuad() : std::nullopt;
    if (!quad || text.text.empty()) return std::nullopt;
    // Colour plays no part in the search, so a default one will do. Pieces refer to their run by
    // index, so this vector must stay in step with them.
    std::vector<TextRun> runs = text.Runs(quad->VerticalScale(), Color32{});
    const ScreenRect area = quad->DrawRect();
    // The smallest size is scaled like the runs: 10 units at a scale of 2 is 20 pixels.
    const std::vector<TextLayout::Piece> pieces =
        text.resizeTextForBestFit
            ? TextLayout::Fit(runs, area, text.alignment, measurer, text.resizeTextMinSize * quad->VerticalScale())
            : TextLayout::Arrange(runs, area, text.alignment, measurer);
    for (const TextLayout::Piece& piece : pieces) {
        const TextRun& run = runs[piece.runIndex];
        if (!run.link.empty() && Inside(piece.box, screenPoint)) return run.link;
    }
    return std::nullopt;
}

}  // namespace Engine
