#pragma once

#include <string_view>
#include <vector>

#include "Engine/Render/DrawList.h"

namespace Engine {

// Splits a rich text into styled runs for drawing. Known tags: <color=#RRGGBB>,
// <color=#RRGGBBAA>, <size=N%> (of the base size), <size=N>, <b>, <font-weight=N>
// (bold from 600), <link="id"> (the runs inside carry the id), <br> and
// <sprite=N> (or <sprite index=N>); a line feed in the text breaks the line
// like <br>. Every closer ends the innermost open tag of its own name, however
// the tags are nested, so "<size=80%>a</color></size>" works. Closers with
// nothing open and well-formed unknown tags are dropped; anything that is not a
// tag (a "<" not followed by a name and ">") stays as text. A known tag with a
// value it cannot read opens without changing the style, so its closer still pairs.
class RichText {
public:
    struct Style {
        Color32 color;
        float fontSize = 24;
        bool bold = false;
        // Screen pixels per unit of the text: a <size=N> in units is drawn at N times it, as fontSize is.
        float unitScale = 1;
    };

    static std::vector<TextRun> Parse(std::string_view text, const Style& base);
};

}  // namespace Engine
