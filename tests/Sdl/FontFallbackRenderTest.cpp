// Characters the primary font lacks come from the fallback fonts: drawn off
// screen, no glyph of a Japanese or a Russian text may be the box a font
// draws for a character it does not have.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Sdl/OffscreenTarget.h"

namespace {

using Engine::Color32;
using Engine::DrawCommand;
using Engine::DrawList;
using Engine::Sdl::OffscreenTarget;
using Engine::Sdl::TextCache;

constexpr Color32 BACKGROUND{10, 20, 40, 255};
const std::filesystem::path NOTO_SANS = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
const std::filesystem::path NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Private use: no font has it, so the primary font draws its box.
const std::string NO_FONT_HAS_IT = "\U0010FFFD";

DrawList OneText(const std::string& text, float size, float width) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::TEXT;
    command.rect = {10, 10, width, 120};
    command.align = Engine::TextAlign::LEFT;
    Engine::TextRun run;
    run.text = text;
    run.color = {255, 255, 255, 255};
    run.fontSize = size;
    command.runs.push_back(run);
    DrawList list;
    list.clearColor = BACKGROUND;
    list.commands.push_back(command);
    return list;
}

// The pixels of one character drawn alone.
std::vector<Color32> Glyph(OffscreenTarget& target, const std::string& character) {
    target.Draw(OneText(character, 60, 120));
    std::vector<Color32> pixels;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 140; ++x) pixels.push_back(target.PixelAt(x, y));
    }
    return pixels;
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
        if (text.compare(at, length, " ") != 0) out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

Engine::Sdl::SdlRenderer::Options WithFallbacks(std::vector<TextCache::FontFace> fallbacks) {
    Engine::Sdl::SdlRenderer::Options options;
    options.fonts = TextCache::FindFonts();
    options.fonts.regularFallbacks = fallbacks;
    options.fonts.boldFallbacks = std::move(fallbacks);
    return options;
}

class FontFallbackRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(NOTO_SANS) || !std::filesystem::exists(NOTO_CJK)) {
            GTEST_SKIP() << "the Noto fonts are not installed (scripts/setup installs fonts-noto-core, fonts-noto-cjk)";
        }
    }
};

TEST_F(FontFallbackRenderTest, NoGlyphOfAJapaneseOrARussianTextIsTheMissingGlyphBox) {
    // A fallback that cannot be opened comes first: it is passed over, not fatal.
    OffscreenTarget target(540, 960, WithFallbacks({{"/nonexistent/font.ttf", 0}, {NOTO_SANS, 0}, {NOTO_CJK, 0}}));
    OffscreenTarget plain(540, 960, WithFallbacks({}));
    const std::vector<Color32> box = Glyph(target, NO_FONT_HAS_IT);
    const std::vector<Color32> blank = Glyph(target, " ");
    ASSERT_NE(box, blank) << "the primary font draws a box for what it lacks";

    const struct {
        const char* text;
        bool primaryHasIt;  // DejaVu Sans draws Cyrillic itself
    } cases[] = {{"隕石タレットを起動", false}, {"연구 한국어", false}, {"简体中文", false}, {"Метеорная турель", true}};
    for (const auto& c : cases) {
        for (const std::string& character : Characters(c.text)) {
            const std::vector<Color32> drawn = Glyph(target, character);
            EXPECT_NE(drawn, box) << character << " of " << c.text << " is the missing-glyph box";
            EXPECT_NE(drawn, blank) << character << " of " << c.text << " drew nothing";
            // Without fallbacks the same character is the box, unless the primary font has it.
            EXPECT_EQ(Glyph(plain, character) == Glyph(plain, NO_FONT_HAS_IT), !c.primaryHasIt) << character;
        }
    }
}

TEST_F(FontFallbackRenderTest, AMixedLineMeasuresAsItsRunsAndLandsInTheBuildFolder) {
    OffscreenTarget target(540, 960, WithFallbacks({{NOTO_SANS, 0}, {NOTO_CJK, 0}}));
    TextCache& text = target.renderer().text();
    const float latin = text.Width("Ondara ", 36, false);
    const float japanese = text.Width("研究", 36, false);
    EXPECT_GT(japanese, 30) << "two full-width glyphs";
    EXPECT_NEAR(text.Width("Ondara 研究", 36, false), latin + japanese, 1.5f);

    DrawList list = OneText("Ondara 研究 Наука 연구", 36, 520);
    target.Draw(list);
    int lit = 0;
    for (int y = 10; y < 130; ++y) {
        for (int x = 300; x < 520; ++x) lit += target.PixelAt(x, y) == BACKGROUND ? 0 : 1;
    }
    EXPECT_GT(lit, 200) << "the line's far end, in Korean, is drawn";
    EXPECT_TRUE(target.SavePng("font-fallback-mixed.png"));
}

}  // namespace
