#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Render/DrawList.h"

namespace Engine {

// A font opens only at whole pixel sizes in a sane range: a size out of reach
// (0, negative, NaN, infinite, huge), as a stray <size> tag can ask for, is
// clamped into it, the non-numbers to the smallest.
constexpr int MIN_FONT_PIXELS = 1;
constexpr int MAX_FONT_PIXELS = 1024;
int ClampFontPixels(float pixels);

// Sizes of text in logical pixels, as a font would draw it.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(const std::string& text, float fontSize, bool bold) = 0;
    virtual float LineHeight(float fontSize, bool bold) = 0;
    // The font size a run is really drawn at, so that inline sprites follow
    // the same clamp as the glyphs beside them.
    virtual float DrawnFontSize(float fontSize) { return static_cast<float>(ClampFontPixels(fontSize)); }
};

// Places the runs of a text command: left to right, wrapped at spaces when a
// line is full, broken after runs that ask for it and at '\n', each line
// aligned in the rectangle and the block centred vertically.
class TextLayout {
public:
    struct Piece {
        std::size_t runIndex = 0;
        std::string text;  // empty for an inline sprite
        ScreenRect box;
    };

    // With breakLongWords a word wider than the line is broken between characters.
    static std::vector<Piece> Arrange(const std::vector<TextRun>& runs, const ScreenRect& rect, TextAlign align,
                                      TextMeasurer& measurer, bool breakLongWords = false);

    // Shrinks the runs step by step until their arrangement lies inside rect,
    // down to minFontSize for the largest run; at that size long words break.
    // The runs are resized in place to the size used.
    static std::vector<Piece> Fit(std::vector<TextRun>& runs, const ScreenRect& rect, TextAlign align,
                                  TextMeasurer& measurer, float minFontSize);

    // An inline sprite is a square this share of the run's font size.
    static constexpr float SPRITE_SCALE = 0.9f;
};

}  // namespace Engine
