// Prices carry their currency inline ("<sprite index=0> 1,234"): the coin and
// the gem are drawn as their pictures on the text's line, not as squares of
// the text's colour, at the phone's two common sizes.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/UIText.h"
#include "Interface/Hud/HudIcons.h"
#include "support/TestEngine.h"

namespace {

// Dark enough to miss every threshold in InkIn, so only what is drawn on top of it is counted.
constexpr Engine::Color32 BACKGROUND{20, 26, 52, 255};

struct Ink {
    int gold = 0, blue = 0, white = 0;
};

// Counts the pixels from x0, y0 up to but not including x1, y1. The classes cannot overlap: gold
// needs blue below 140, blue needs it above 200 with little red, and white needs all three above
// 240. A pixel of 255, 210, 60 is gold; blended edge pixels may fall into no class.
Ink InkIn(const Engine::Sdl::OffscreenTarget& target, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Engine::Color32 c = target.PixelAt(x, y);
            if (c.r > 200 && c.g > 150 && c.b < 140) ++ink.gold;
            if (c.b > 200 && c.r < 140) ++ink.blue;
            if (c.r > 240 && c.g > 240 && c.b > 240) ++ink.white;
        }
    }
    return ink;
}

TEST(InlineIconRender, TheCoinAndTheGemBeforeAPriceAreTheirPictures) {
    for (const int width : {540, 1080}) {
        Testing::TestEngine engine;
        Ondara::HudIcons::RegisterAll();
        auto* canvas = Engine::UIFactory::MakeCanvas("Canvas", 0);
        auto* coinLine = Engine::UIFactory::MakeBox("Coin", canvas, 0, 200, 400, 120);
        // The two lines write the tag in its two forms, with "index=" here and with the bare
        // number for the gem, so both are covered.
        Engine::UIText* coin = Engine::UIFactory::AddText(coinLine, "<sprite index=0> 1,234", 80, Engine::Color::white());
        auto* gemLine = Engine::UIFactory::MakeBox("Gem", canvas, 0, -200, 400, 120);
        Engine::UIText* gem = Engine::UIFactory::AddText(gemLine, "<sprite=4> 75", 80, Engine::Color::white());
        for (Engine::UIText* text : {coin, gem}) {
            text->richText = true;
            // Left alignment puts the icon at the box's left end, which is where the area below is
            // measured.
            text->alignment = Engine::TextAlign::LEFT;
        }
        engine.Step();

        // Multiplied before it is divided, so the integer heights are exact: 540 gives 960 and
        // 1080 gives 1920.
        Engine::Sdl::OffscreenTarget target(width, width * 16 / 9);
        Engine::DrawList list = engine.runtime().drawList();
        list.clearColor = BACKGROUND;
        target.Draw(list);
        ASSERT_TRUE(target.SavePng("inline-icons-" + std::to_string(width) + ".png"));  // into the build folder

        // The icon is the first thing on each line, at its left end.
        const float k = static_cast<float>(width) / 540;
        const auto area = [&](Engine::RectTransform* line) {
            const Engine::ScreenRect r = line->screenRect();
            return std::array<int, 4>{static_cast<int>(r.x * k), static_cast<int>(r.y * k),
                                      static_cast<int>((r.x + r.h) * k), static_cast<int>((r.y + r.h) * k)};
        };
        const auto c = area(coinLine);
        const Ink coinInk = InkIn(target, c[0], c[1], c[2], c[3]);
        EXPECT_GT(coinInk.gold, 100) << width << ": the coin is gold";
        // Some white is allowed, as the price's white digits may reach into the square; an icon
        // filled with the text's colour would go far beyond a quarter.
        EXPECT_LT(coinInk.white, coinInk.gold / 4) << width << ": not a white square";
        const auto g = area(gemLine);
        const Ink gemInk = InkIn(target, g[0], g[1], g[2], g[3]);
        EXPECT_GT(gemInk.blue, 100) << width << ": the gem is blue";
        EXPECT_LT(gemInk.white, gemInk.blue / 4) << width;
    }
}

}  // namespace
