#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Vector2.h"

namespace Engine {

class TextMeasurer;
class UIText;

// Where a tap lands in a laid-out text: the link id of the run drawn under the
// screen point (logical pixels), laid out as the renderer lays it out. Without
// a renderer that sizes text (headless), glyphs are taken as half their font
// size wide. Rotation of the text is not followed.
class TextHitTest {
public:
    static std::optional<std::string> LinkAt(const UIText& text, Vector2 screenPoint);
    static std::optional<std::string> LinkAt(const UIText& text, Vector2 screenPoint, TextMeasurer& measurer);
};

}  // namespace Engine
