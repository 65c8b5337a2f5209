#include "Engine/Render/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::ScreenRect;
using Engine::TextAlign;
using Engine::TextRun;
using Engine::TextLayout;

// Every character is half the font size wide; a line is the font size tall.
class FixedMeasurer final : public Engine::TextMeasurer {
public:
    // The width counts bytes, not characters, so a three-byte UTF-8 character is three times as
    // wide as an ASCII letter. Bold changes nothing here.
    float Width(const std::string& text, float fontSize, bool) override { return static_cast<float>(text.size()) * fontSize / 2; }
    float LineHeight(float fontSize, bool) override { return fontSize; }
};

TextRun TextOf(std::string text, float size = 20, bool lineBreakAfter = false) {
    TextRun run;
    run.text = std::move(text);
    run.fontSize = size;
    run.lineBreakAfter = lineBreakAfter;
    return run;
}

std::vector<TextLayout::Piece> Arrange(const std::vector<TextRun>& runs, ScreenRect rect,
                                       TextAlign align = TextAlign::LEFT) {
    FixedMeasurer measurer;
    return TextLayout::Arrange(runs, rect, align, measurer);
}

std::vector<std::string> Texts(const std::vector<TextLayout::Piece>& pieces) {
    std::vector<std::string> texts;
    for (const auto& piece : pieces) texts.push_back(piece.text);
    return texts;
}

TEST(TextLayoutTest, AlignsEachLineInTheRectangleAndCentresTheBlock) {
    struct Case {
        TextAlign align;
        float expectedX;
    };
    // "abc" is 30 wide and leaves 70 of the 100 free: centred it starts at 10 + 35 = 45,
    // right-aligned at 10 + 70 = 80. The line leaves 20 of the 40 in height, so its top is 100 +
    // 10 = 110.
    for (const Case& c : {Case{TextAlign::LEFT, 10}, Case{TextAlign::CENTER, 45}, Case{TextAlign::RIGHT, 80}}) {
        const auto pieces = Arrange({TextOf("abc")}, {10, 100, 100, 40}, c.align);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].box, (ScreenRect{c.expectedX, 110, 30, 20})) << static_cast<int>(c.align);
    }
}

TEST(TextLayoutTest, WrapsAtSpacesWithoutCountingTheSpacesAtALineEnd) {
    // "aaa bbb" is exactly 70 wide; the space after it must not push "bbb" down.
    const auto pieces = Arrange({TextOf("aaa bbb   ccc dd")}, {0, 0, 70, 100});
    EXPECT_EQ(Texts(pieces), (std::vector<std::string>{"aaa bbb", "ccc dd"}));
    ASSERT_EQ(pieces.size(), 2u);
    // Two lines are 40 high together, so the block starts at (100 - 40) / 2 = 30.
    EXPECT_EQ(pieces[0].box, (ScreenRect{0, 30, 70, 20}));
    // The spaces the break fell on are gone from both lines.
    EXPECT_EQ(pieces[1].box, (ScreenRect{0, 50, 60, 20}));
}

TEST(TextLayoutTest, RightAlignedWrappedLinesEndAtTheEdge) {
    // The text is 70 wide and has to break at 50: "aa" then starts at 30 and "bbbb" at 10.
    const auto pieces = Arrange({TextOf("aa bbbb")}, {0, 0, 50, 40}, TextAlign::RIGHT);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[0].box.x + pieces[0].box.w, 50);
    EXPECT_FLOAT_EQ(pieces[1].box.x + pieces[1].box.w, 50);
}

TEST(TextLayoutTest, AWordLongerThanTheLineStaysWholeOnItsOwnLine) {
    // The long word is 100 wide in a line of 40. It overflows instead of being cut, and "b" does
    // not join it.
    const auto pieces = Arrange({TextOf("a abcdefghij b")}, {0, 0, 40, 60});
    EXPECT_EQ(Texts(pieces), (std::vector<std::string>{"a", "abcdefghij", "b"}));
}

// Each character here is three bytes, so 30 wide at size 20: three to a line of 90.
TEST(TextLayoutTest, TextWithoutSpacesBreaksBetweenCharactersButNeverBeforeAClosingMark) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // In the first case the third character would still fit at 90, but the full stop would then
    // open the next line, so that character moves down with it. In the last case "ab " takes 30
    // and leaves room for two characters.
    for (const Case& c : {Case{"あいう。えお", {"あい", "う。え", "お"}}, Case{"我们使用数据", {"我们使", "用数据"}},
                          Case{"ab あいう", {"ab あい", "う"}}}) {
        EXPECT_EQ(Texts(Arrange({TextOf(c.text)}, {0, 0, 90, 200})), c.lines) << c.text;
    }
}

TEST(TextLayoutTest, RunsOfMixedSizesFollowEachOtherOnOneBase) {
    TextRun big = TextOf("100", 40);
    big.bold = true;
    const auto pieces = Arrange({TextOf("Gold: "), big}, {0, 0, 200, 100});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].runIndex, 0u);
    EXPECT_EQ(pieces[1].runIndex, 1u);
    EXPECT_FLOAT_EQ(pieces[1].box.x, 60);  // after "Gold: " with its space
    // Bottoms are compared, not tops: the small text and the large number both end at 30 + 40 =
    // 70.
    EXPECT_FLOAT_EQ(pieces[0].box.y + pieces[0].box.h, pieces[1].box.y + pieces[1].box.h);
    EXPECT_FLOAT_EQ(pieces[1].box.y, 30);  // one 40-high line centred in 100
}

TEST(TextLayoutTest, BreaksAfterRunsAndAtNewlinesKeepingBlankLines) {
    // The four lines of 20, the blank one included, fill the height of 80, so the block starts at
    // 0.
    const auto pieces = Arrange({TextOf("one", 20, true), TextOf("two\n\nthree")}, {0, 0, 300, 80});
    EXPECT_EQ(Texts(pieces), (std::vector<std::string>{"one", "two", "three"}));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_FLOAT_EQ(pieces[0].box.y, 0);
    EXPECT_FLOAT_EQ(pieces[1].box.y, 20);
    EXPECT_FLOAT_EQ(pieces[2].box.y, 60);  // the empty line between keeps its height
}

TEST(TextLayoutTest, ALineAfterABreakIsAsTallAsItsOwnRuns) {
    // Heights of 40 and 10 fill the 50. Had the second line kept the title's height, the block
    // would not fit.
    const auto pieces = Arrange({TextOf("Title", 40, true), TextOf("body", 10)}, {0, 0, 300, 50});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].box, (ScreenRect{0, 40, 20, 10}));
}

TEST(TextLayoutTest, InlineSpritesTakeASquareInTheFlow) {
    TextRun sprite;
    sprite.spriteIndex = 2;
    sprite.fontSize = 20;
    const auto pieces = Arrange({TextOf("x "), sprite, TextOf(" y")}, {0, 0, 300, 20});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "");
    // A sprite is 0.9 times its font size wide, here 18, while its box is as high as the line. The
    // next run starts at 20 + 18 = 38.
    EXPECT_EQ(pieces[1].box, (ScreenRect{20, 0, 18, 20}));
    EXPECT_FLOAT_EQ(pieces[2].box.x, 38);
}

TEST(TextLayoutTest, InlineSpritesClampTheirFontSizeLikeGlyphs) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float fontSize;
        float side;
    } cases[] = {
        {20, 18}, {0, 0.9f}, {0.2f, 0.9f}, {-5, 0.9f}, {std::nanf(""), 0.9f}, {inf, 0.9f}, {-inf, 0.9f}, {1e30f, 921.6f},
    };
    // Finite sizes are held between 1 and 1024 before the factor 0.9, which gives 0.9 and 921.6 at
    // the ends. NaN and both infinities end at 0.9 too, so positive infinity is not treated as a
    // very large size.
    for (const auto& c : cases) {
        TextRun sprite;
        sprite.spriteIndex = 0;
        sprite.fontSize = c.fontSize;
        const auto pieces = Arrange({sprite}, {0, 0, 300, 20});
        ASSERT_EQ(pieces.size(), 1u) << c.fontSize;
        EXPECT_FLOAT_EQ(pieces[0].box.w, c.side) << c.fontSize;
    }
}

TEST(TextLayoutTest, EmptyRunsPlaceNothing) {
    EXPECT_TRUE(Arrange({TextOf(""), TextOf("   ")}, {0, 0, 100, 20}).empty());
    EXPECT_TRUE(Arrange({}, {0, 0, 100, 20}).empty());
}

}  // namespace
