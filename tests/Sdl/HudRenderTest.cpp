/*
 * Finds out which pixels the HUD's money text covers by drawing the same frame with and without it
 * and comparing the two pictures. The colony is frozen between them, so a pixel that differs
 * belongs to the text. Each differing pixel is then sorted by whether it lies in the text's box,
 * for a zero, an ordinary and an enormous amount.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Economy/EconomyFixture.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/InterfaceSceneBuilder.h"

namespace Testing {
namespace {

class HudRenderTest : public EconomyTest {};

// The money text drawn with and without it: every pixel it changes lies in
// its box, whatever the amount, so it never runs over its neighbours.
TEST_F(HudRenderTest, TheMoneyTextStaysInsideItsBoxAtEveryAmount) {
    BuildScene();
    const Ondara::HudScene hud = Ondara::AddInterfaceToGameScene(panels);
    engine.RunFor(1.1);
    engine.SetTimeScale(0);  // the colony stands still between the two pictures
    Engine::GameObject* money = hud.hudCanvas->transform()->Find("TopHud/Money/MoneyText")->gameObject();
    const Engine::ScreenRect box = Engine::RectTransform::Of(money)->screenRect();
    const std::filesystem::path shots = std::filesystem::current_path() / "hud-render";
    std::filesystem::create_directories(shots);

    for (const double amount : {0.0, 1234.5, 1.5e300}) {
        wallet->moneyNum = amount;
        engine.Step();
        Engine::Sdl::OffscreenTarget with(540, 960);
        with.Draw(engine.runtime().drawList());
        // Hiding the text changes the draw list only after another step, so each picture has its
        // own step before it.
        money->SetActive(false);
        engine.Step();
        Engine::Sdl::OffscreenTarget without(540, 960);
        without.Draw(engine.runtime().drawList());
        // Shown again for the next amount, whose first step brings it back into the draw list.
        money->SetActive(true);
        // 1.5e300 does not fit an int, and casting it would be undefined, so that picture is named
        // 300; 1234.5 is cut to money-1234.png.
        ASSERT_TRUE(with.SavePng(shots / ("money-" + std::to_string(static_cast<int>(amount > 1e9 ? 300 : amount)) + ".png")));

        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                if (with.PixelAt(x, y) == without.PixelAt(x, y)) continue;
                const auto px = static_cast<float>(x);
                const auto py = static_cast<float>(y);
                // The box is widened by a pixel on each side, so softened glyph edges on its
                // border still count as inside.
                const bool in = px >= box.x - 1 && px <= box.x + box.w + 1 && py >= box.y - 1 && py <= box.y + box.h + 1;
                (in ? inside : outside) += 1;
            }
        }
        // Without this, a text that was not drawn at all would pass, having no pixels outside
        // either.
        EXPECT_GT(inside, 30) << amount << ": the text is drawn";
        EXPECT_EQ(outside, 0) << amount << ": nothing of it outside its box";
    }
}

}  // namespace
}  // namespace Testing
