#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"

namespace Engine {

// A text as the player reads it (named apart from the Engine::Text helpers).
// `text` is kept verbatim, tags included, so a test compares exactly what the
// game set; rich-text tags are read only when drawing (see RichText). fontSize
// is in the canvas's units. Not a raycast target unless told, so labels never
// take taps from what lies below them.
class UIText : public Graphic {
public:
    enum class FontStyle { NORMAL, BOLD };

    std::string text;
    float fontSize = 36;
    FontStyle fontStyle = FontStyle::NORMAL;
    TextAlign alignment = TextAlign::CENTER;
    bool richText = true;
    // Shrinks the text as drawn until it fits its rectangle, never below
    // resizeTextMinSize (canvas units); the text itself is left as it is.
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10;

    UIText() { raycastTarget = false; }

    void AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const override;
    // The styled runs as drawn at this scale (screen pixels per canvas unit), in the given colour.
    std::vector<TextRun> Runs(float scale, Color32 color) const;
};

}  // namespace Engine
