#include "Engine/UI/RichText.h"
#include "Engine/UI/UIText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Color32;
using Engine::RichText;
using Engine::TextRun;

const Color32 BLACK{0, 0, 0, 255};
const Color32 WHITE{255, 255, 255, 255};
const Color32 GREY{0x66, 0x66, 0x66, 255};
const RichText::Style BASE{BLACK, 40, false};

struct Expected {
    std::string text;
    Color32 color = BLACK;
    float size = 40;
    bool bold = false;
    bool lineBreakAfter = false;
    int sprite = -1;
};

void ExpectRuns(const std::string& input, const std::vector<Expected>& expected) {
    SCOPED_TRACE(input);
    const std::vector<TextRun> runs = RichText::Parse(input, BASE);
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_EQ(runs[i].color, expected[i].color);
        EXPECT_FLOAT_EQ(runs[i].fontSize, expected[i].size);
        EXPECT_EQ(runs[i].bold, expected[i].bold);
        EXPECT_EQ(runs[i].lineBreakAfter, expected[i].lineBreakAfter);
        EXPECT_EQ(runs[i].spriteIndex, expected[i].sprite);
    }
}

TEST(RichTextTest, PlainTextIsOneRunInTheBaseStyle) {
    ExpectRuns("12.5 Million", {{"12.5 Million"}});
    EXPECT_TRUE(RichText::Parse("", BASE).empty());
}

TEST(RichTextTest, ClosersEndTheInnermostTagOfTheirOwnName) {
    // A closer with nothing of its name open is dropped; the others stay open.
    ExpectRuns("<size=80%>abc</color></size>", {{"abc", BLACK, 32}});
    ExpectRuns("<color=#FFFFFF>a<size=50%>b</color>c</size>d",
               {{"a", WHITE}, {"b", WHITE, 20}, {"c", BLACK, 20}, {"d"}});
    // The income line: colour and size closed in the order they were opened.
    ExpectRuns("1.5 <color=#666666><size=80%>/sec</size></color>", {{"1.5 "}, {"/sec", GREY, 32}});
    // Misnested heavy headline: weight closed before size.
    ExpectRuns("<font-weight=900><size=193>x2</font-weight></size><br>Boost",
               {{"x2", BLACK, 193, true, true}, {"Boost"}});
    ExpectRuns("<size=50%>a<size=30>b</size>c</size>d", {{"a", BLACK, 20}, {"b", BLACK, 30}, {"c", BLACK, 20}, {"d"}});
}

TEST(RichTextTest, ColoursSizesAndWeights) {
    ExpectRuns("<color=#FF000080>half</color>", {{"half", Color32{255, 0, 0, 128}}});
    ExpectRuns("<color=#fcee21>y</color>", {{"y", Color32{0xFC, 0xEE, 0x21, 255}}});
    ExpectRuns("<b>bold</b> <font-weight=400>thin</font-weight>", {{"bold", BLACK, 40, true}, {" thin"}});
    ExpectRuns("<b><b>a</b>b</b>c", {{"ab", BLACK, 40, true}, {"c"}});
    ExpectRuns("<size=12.5>s</size>", {{"s", BLACK, 12.5f}});
}

TEST(RichTextTest, LineBreaksAndSprites) {
    ExpectRuns("a<br>b", {{"a", BLACK, 40, false, true}, {"b"}});
    ExpectRuns("a\nb", {{"a", BLACK, 40, false, true}, {"b"}});
    // Each further break is an empty line.
    ExpectRuns("<br>a<br><br>", {{"", BLACK, 40, false, true}, {"a", BLACK, 40, false, true}, {"", BLACK, 40, false, true}});
    ExpectRuns("<sprite=3> +12", {{"", BLACK, 40, false, false, 3}, {" +12"}});
    ExpectRuns("<color=#FFFFFF><sprite=0></color>", {{"", WHITE, 40, false, false, 0}});
    ExpectRuns("<sprite index=4> 25", {{"", BLACK, 40, false, false, 4}, {" 25"}});
}

TEST(RichTextTest, UnknownTagsAreDroppedAndNonTagsStayText) {
    ExpectRuns("a<mark=\"x\">b</mark>c", {{"abc"}});
    ExpectRuns("<i>it</i><u>u</u>", {{"itu"}});
    ExpectRuns("3 < 4 > 2", {{"3 < 4 > 2"}});
    ExpectRuns("<>a<3</>", {{"<>a<3</>"}});
    ExpectRuns("unclosed <color=#FFFFFF", {{"unclosed <color=#FFFFFF"}});
}

TEST(RichTextTest, UnreadableValuesChangeNothingButStillPair) {
    // The bad opener pairs with the first closer, so the outer colour survives it.
    ExpectRuns("<color=#FFFFFF>a<color=red>b</color>c</color>d", {{"abc", WHITE}, {"d"}});
    ExpectRuns("<size=big>a</size>", {{"a"}});
    ExpectRuns("<sprite=x>a<sprite=-1>", {{"a"}});
}

}  // namespace

namespace {

// Links tag their runs with their id, quoted or not, nested in other styles;
// text outside them carries none.
TEST(RichTextLinksTest, RunsInsideALinkCarryItsId) {
    const std::vector<TextRun> runs =
        RichText::Parse("See <link=\"https://a.example/x?y=1\">our <b>page</b></link> or <link=https://b.example>this</link>.", BASE);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const TextRun& run : runs) seen.emplace_back(run.text, run.link);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"See ", ""},
                                                                     {"our ", "https://a.example/x?y=1"},
                                                                     {"page", "https://a.example/x?y=1"},
                                                                     {" or ", ""},
                                                                     {"this", "https://b.example"},
                                                                     {".", ""}}));
}

}  // namespace

namespace {

// A label drawn at half size (a canvas scaled down): its absolute sizes shrink
// with it, as its own font size does, and percentages follow the base.
TEST(RichTextTest, AbsoluteSizesFollowTheScaleTheTextIsDrawnAt) {
    Engine::UIText label;
    label.fontSize = 36;
    label.text = "8<size=40> H</size><size=50%>m</size>";
    const std::vector<TextRun> runs = label.Runs(0.5f, {255, 255, 255, 255});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].fontSize, 18);
    EXPECT_FLOAT_EQ(runs[1].fontSize, 20);
    EXPECT_FLOAT_EQ(runs[2].fontSize, 9);
}

}  // namespace
