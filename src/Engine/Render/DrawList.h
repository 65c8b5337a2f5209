#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
};

// Screen rectangle in logical pixels, origin top left, y down.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    float x = 0, y = 0;
};

// One run of text with a single style; rich text arrives already split into runs.
struct TextRun {
    std::string text;
    Color32 color;
    float fontSize = 24;  // logical pixels
    bool bold = false;
    bool lineBreakAfter = false;
    int spriteIndex = -1;  // >= 0: an inline sprite instead of text
    std::string link;      // the id of the <link> around it, if any (a web address)
};

enum class TextAlign { LEFT, CENTER, RIGHT };

// What the scene asks to be drawn in one frame, in painter's order. The UI and
// world layers fill it; a renderer (SDL or null) consumes it. It holds no game knowledge.
struct DrawCommand {
    enum class Kind { RECT, SPRITE, TEXT, TRIANGLES, PUSH_CLIP, POP_CLIP, BLUR };
    Kind kind = Kind::RECT;
    ScreenRect rect;
    Color32 color;
    float cornerRadius = 0;     // RECT, SPRITE
    float rotationDegrees = 0;  // RECT, SPRITE: about the rectangle's centre
    float fillAmount = 1;       // RECT, SPRITE: horizontal fill from the left
    std::string spriteId;       // SPRITE
    std::vector<TextRun> runs;  // TEXT
    TextAlign align = TextAlign::CENTER;
    std::vector<ScreenPoint> vertices;  // TRIANGLES: three per triangle
    std::vector<Color32> vertexColors;  // TRIANGLES: one per vertex
    float blurRadius = 0;               // BLUR: soften what is already drawn inside rect
    // BLUR: which picture of what lies below to show. The renderer may keep a
    // picture while this stays the same; 0 asks for a fresh one every frame.
    std::uint64_t blurSnapshot = 0;
    // TEXT: shrink the runs (down to minFontSize) until they fit inside rect;
    // at the smallest size words too long for a line break between characters.
    bool fitToRect = false;
    float minFontSize = 0;
};

struct DrawList {
    Color32 clearColor{0, 0, 0, 255};
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

// Consumes a frame's draw list; the null renderer draws nothing.
class TextMeasurer;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const DrawList& list) = 0;
    // How this renderer sizes text; null when it draws none.
    virtual TextMeasurer* textMeasurer() { return nullptr; }
    // False for a renderer that reads no list: the runtime then builds none.
    virtual bool ReadsDrawList() const { return true; }
};

class NullRenderer final : public Renderer {
public:
    void Draw(const DrawList&) override {}
    bool ReadsDrawList() const override { return false; }
};

}  // namespace Engine
