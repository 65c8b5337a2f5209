#pragma once

#include <string>

#include "Engine/UI/Graphic.h"

namespace Engine {

// A text as the player reads it. `text` is kept verbatim, tags included, so a
// test compares exactly what the game set; rich-text tags are read only when
// drawing (see RichText). fontSize is in the canvas's units.
class Text : public Graphic {
public:
    enum class FontStyle { NORMAL, BOLD };

    std::string text;
    float fontSize = 36;
    FontStyle fontStyle = FontStyle::NORMAL;
    TextAlign alignment = TextAlign::CENTER;
    bool richText = true;

    Text() { raycastTarget = false; }

    void AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const override;
};

}  // namespace Engine
