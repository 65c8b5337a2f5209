#include "Engine/Render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int ClampFontPixels(float pixels) {
    if (!std::isfinite(pixels)) return MIN_FONT_PIXELS;
    // Clamp before rounding: lround of a huge float has no defined result.
    const float clamped = std::clamp(pixels, static_cast<float>(MIN_FONT_PIXELS), static_cast<float>(MAX_FONT_PIXELS));
    return static_cast<int>(std::lround(clamped));
}

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string TrimEnd(const std::string& text) {
    const std::size_t keep = text.find_last_not_of(' ');
    return keep == std::string::npos ? std::string() : text.substr(0, keep + 1);
}

// The code point of the UTF-8 sequence at `at` and where the next one starts.
char32_t CodePointAt(const std::string& text, std::size_t at, std::size_t& next) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    next = std::min(text.size(), at + static_cast<std::size_t>(length));
    if (length == 1) return lead;
    char32_t point = lead & (0x3F >> (length - 1));
    for (std::size_t i = at + 1; i < next; ++i) point = (point << 6) | (byte(i) & 0x3F);
    return point;
}

// Chinese and Japanese are written without spaces: a line may break before and
// after each of their characters.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that never begin a line: they stay with the character before them.
bool StaysWithPrevious(char32_t c) {
    static constexpr char32_t MARKS[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'」', U'』', U'）', U'】',
                                         U'〕', U'〉', U'》', U'ー', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ',
                                         U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'・', U'”', U'’'};
    return std::find(std::begin(MARKS), std::end(MARKS), c) != std::end(MARKS) || c == '.' || c == ',' || c == '!' ||
           c == '?' || c == ':' || c == ';' || c == ')';
}

// The end of the word that starts at `position`, its trailing spaces included:
// a run up to the next space, or one character of a script written without spaces
// (with the marks that must follow it).
std::size_t WordEnd(const std::string& text, std::size_t position) {
    std::size_t next = position;
    std::size_t at = position;
    bool first = true;
    while (at < text.size() && text[at] != ' ') {
        const char32_t c = CodePointAt(text, at, next);
        if (BreaksAround(c) && !StaysWithPrevious(c)) {
            if (!first) break;
            at = next;
            // The marks that may not begin a line come along.
            while (at < text.size()) {
                std::size_t after = at;
                if (!StaysWithPrevious(CodePointAt(text, at, after))) break;
                at = after;
            }
            break;
        }
        first = false;
        at = next;
    }
    const std::size_t afterSpaces = text.find_first_not_of(' ', at);
    return afterSpaces == std::string::npos ? text.size() : afterSpaces;
}

struct Line {
    std::vector<TextLayout::Piece> pieces;
    float width = 0;
    float emptyHeight = 0;  // the height of a line that holds no piece

    float Height() const {
        if (pieces.empty()) return emptyHeight;
        float height = 0;
        for (const TextLayout::Piece& piece : pieces) height = std::max(height, piece.box.h);
        return height;
    }
};

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, float maxWidth, TextMeasurer& measurer, bool breakLongWords)
        : runs(runs), maxWidth(maxWidth), measurer(measurer), breakLongWords(breakLongWords) {
        lines.emplace_back();
    }

    void AddSprite(std::size_t runIndex) {
        const TextRun& run = runs[runIndex];
        const float side = measurer.DrawnFontSize(run.fontSize) * TextLayout::SPRITE_SCALE;
        if (!Current().pieces.empty() && Current().width + side > maxWidth) NewLine(0);
        Place(runIndex, "", side, std::max(side, measurer.LineHeight(run.fontSize, run.bold)));
    }

    void AddText(std::size_t runIndex) {
        const TextRun& run = runs[runIndex];
        const float height = measurer.LineHeight(run.fontSize, run.bold);
        Current().emptyHeight = std::max(Current().emptyHeight, height);
        std::size_t start = 0;
        while (true) {
            const std::size_t end = run.text.find('\n', start);
            AddParagraph(runIndex, run.text.substr(start, end - start), height);
            if (end == std::string::npos) break;
            NewLine(height);
            start = end + 1;
        }
    }

    // A line left empty is as tall as the run that broke into it, so blank lines keep their room.
    void NewLine(float height) {
        TrimLineEnd();
        lines.emplace_back();
        Current().emptyHeight = height;
    }

    std::vector<Line> Finish() {
        TrimLineEnd();
        return std::move(lines);
    }

private:
    Line& Current() { return lines.back(); }

    float Measure(std::size_t runIndex, const std::string& text) {
        return text.empty() ? 0 : measurer.Width(text, runs[runIndex].fontSize, runs[runIndex].bold);
    }

    void Place(std::size_t runIndex, std::string text, float width, float height) {
        Line& line = Current();
        line.pieces.push_back({runIndex, std::move(text), {line.width, 0, width, height}});
        line.width += width;
    }

    // Words keep their trailing spaces, so the spacing between runs survives.
    void AddParagraph(std::size_t runIndex, const std::string& text, float height) {
        std::string piece;
        float pieceWidth = 0;
        std::size_t position = 0;
        while (position < text.size()) {
            const std::size_t wordEnd = WordEnd(text, position);
            std::string word = text.substr(position, wordEnd - position);
            position = wordEnd;

            const float candidate = Measure(runIndex, piece + word);
            // Spaces at the end of a line may hang past its edge.
            const bool fits = Current().width + Measure(runIndex, TrimEnd(piece + word)) <= maxWidth;
            const bool lineHasContent = !piece.empty() || !Current().pieces.empty();
            if (lineHasContent && !IsBlank(word) && !fits) {
                if (!piece.empty()) Place(runIndex, piece, pieceWidth, height);
                NewLine(height);
                piece = word.substr(std::min(word.size(), word.find_first_not_of(' ')));
                pieceWidth = Measure(runIndex, piece);
            } else {
                piece += word;
                pieceWidth = candidate;
            }
        }
        if (!piece.empty()) {
            if (breakLongWords && Current().width + pieceWidth > maxWidth) {
                BreakBetweenCharacters(runIndex, piece, height);
            } else {
                Place(runIndex, piece, pieceWidth, height);
            }
        }
    }

    // Fills lines with as many whole characters (UTF-8 sequences) as fit.
    void BreakBetweenCharacters(std::size_t runIndex, const std::string& text, float height) {
        std::string chunk;
        std::size_t position = 0;
        while (position < text.size()) {
            std::size_t next = position + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            const std::string candidate = chunk + text.substr(position, next - position);
            const bool lineHasContent = !chunk.empty() || !Current().pieces.empty();
            if (lineHasContent && Current().width + Measure(runIndex, TrimEnd(candidate)) > maxWidth) {
                if (!chunk.empty()) Place(runIndex, chunk, Measure(runIndex, chunk), height);
                NewLine(height);
                chunk = text.substr(position, next - position);
            } else {
                chunk = candidate;
            }
            position = next;
        }
        if (!chunk.empty()) Place(runIndex, chunk, Measure(runIndex, chunk), height);
    }

    // Spaces at the end of a line take no room in its alignment.
    void TrimLineEnd() {
        Line& line = Current();
        if (line.pieces.empty()) return;
        TextLayout::Piece& last = line.pieces.back();
        if (last.text.empty() || last.text.back() != ' ') return;
        last.text = TrimEnd(last.text);
        line.width -= last.box.w;
        last.box.w = Measure(last.runIndex, last.text);
        line.width += last.box.w;
    }

    const std::vector<TextRun>& runs;
    float maxWidth;
    TextMeasurer& measurer;
    bool breakLongWords;
    std::vector<Line> lines;
};

}  // namespace

std::vector<TextLayout::Piece> TextLayout::Arrange(const std::vector<TextRun>& runs, const ScreenRect& rect,
                                                   TextAlign align, TextMeasurer& measurer, bool breakLongWords) {
    LineBuilder builder(runs, rect.w, measurer, breakLongWords);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].spriteIndex >= 0) {
            builder.AddSprite(i);
        } else {
            builder.AddText(i);
        }
        if (runs[i].lineBreakAfter) builder.NewLine(measurer.LineHeight(runs[i].fontSize, runs[i].bold));
    }
    std::vector<Line> lines = builder.Finish();

    float blockHeight = 0;
    for (const Line& line : lines) blockHeight += line.Height();
    float y = rect.y + (rect.h - blockHeight) / 2;

    std::vector<Piece> placed;
    for (Line& line : lines) {
        const float lineHeight = line.Height();
        float x = rect.x;
        if (align == TextAlign::CENTER) x += (rect.w - line.width) / 2;
        if (align == TextAlign::RIGHT) x += rect.w - line.width;
        for (Piece& piece : line.pieces) {
            if (piece.text.empty() && runs[piece.runIndex].spriteIndex < 0) continue;
            piece.box.x += x;
            // Pieces of one line share its bottom edge, so mixed sizes sit on one base.
            piece.box.y = y + lineHeight - piece.box.h;
            placed.push_back(std::move(piece));
        }
        y += lineHeight;
    }
    return placed;
}

namespace {

bool Inside(const std::vector<TextLayout::Piece>& pieces, const ScreenRect& rect) {
    constexpr float SLACK = 0.5f;
    for (const TextLayout::Piece& piece : pieces) {
        if (piece.box.x < rect.x - SLACK || piece.box.y < rect.y - SLACK || piece.box.x + piece.box.w > rect.x + rect.w + SLACK ||
            piece.box.y + piece.box.h > rect.y + rect.h + SLACK) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<TextLayout::Piece> TextLayout::Fit(std::vector<TextRun>& runs, const ScreenRect& rect, TextAlign align,
                                               TextMeasurer& measurer, float minFontSize) {
    constexpr float STEP = 0.9f;
    // Whole words are tried down to this share of the size first; only then do long words break.
    constexpr float WHOLE_WORDS_FLOOR = 0.6f;
    float largest = 0;
    for (const TextRun& run : runs) largest = std::max(largest, run.fontSize);
    const std::vector<TextRun> original = runs;
    auto scaleTo = [&](float scale) {
        for (std::size_t i = 0; i < runs.size(); ++i) runs[i].fontSize = original[i].fontSize * scale;
    };
    for (const bool breakLongWords : {false, true}) {
        const float floor = breakLongWords ? minFontSize : std::max(minFontSize, largest * WHOLE_WORDS_FLOOR);
        float scale = 1;
        while (true) {
            scaleTo(scale);
            std::vector<Piece> pieces = Arrange(runs, rect, align, measurer, breakLongWords);
            if (Inside(pieces, rect)) return pieces;
            if (largest <= 0 || largest * scale * STEP < floor) break;
            scale *= STEP;
        }
    }
    scaleTo(largest > 0 ? std::min(1.0f, minFontSize / largest) : 1);
    return Arrange(runs, rect, align, measurer, true);
}

}  // namespace Engine
