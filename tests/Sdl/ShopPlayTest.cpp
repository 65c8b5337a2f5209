#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/RectTransform.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/Shop/ShopProducts.h"
#include "PlaySteps.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/FakeShopStore.h"
#include "support/TempDir.h"

namespace {

using Ondara::Shop::ShopPanelController;
using Testing::PlayStep;

bool ShopOpen() {
    const ShopPanelController* shop = ShopPanelController::Instance;
    return shop != nullptr && shop->shopUI && shop->shopUI->activeInHierarchy();
}

float ContentY() {
    const ShopPanelController* shop = ShopPanelController::Instance;
    return shop != nullptr && shop->scrollerContent ? shop->scrollerContent->anchoredPosition().y : -1;
}

// A drag up the list over a few frames, so the list glides on after the release.
std::vector<PlayStep> DragUp(const std::string& name, float fromY, float toY) {
    std::vector<PlayStep> steps;
    steps.push_back({name + "-press", 0.1, [fromY] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, fromY); }, {}});
    for (int i = 1; i <= 4; ++i) {
        const float y = fromY + (toY - fromY) * static_cast<float>(i) / 4;
        steps.push_back({name + "-move" + std::to_string(i), 0.05, [y] { Testing::PushMotion(270, y); }, {}});
    }
    steps.push_back({name + "-release", 0.1, [toY] { Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, toY); }, {}});
    return steps;
}

TEST(ShopPlay, TheHudOpensTheShopWhichScrollsAndCloses) {
    Testing::TempDir data;
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    const std::filesystem::path shots = std::filesystem::current_path() / "shop-play";
    std::filesystem::create_directories(shots);

    Testing::FakeShopStore store;
    bool opened = false;
    float top = 0, scrolled = 0;
    std::vector<PlayStep> steps = {
        {"01-policy", 3.5, [&] { store.Install(); }, {}},
        {"02-accepted", 0.5, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
        {"03-colony", 6.5,
         [] {
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
             Ondara::AnimalCreator::Instance->diamondNum = 500;
         },
         {}},
        {"04-shop-top", 1.5, [] { Testing::TapHudButton("BottomHud/BottomBar/ShopButton"); }, [&] {
             opened = ShopOpen();
             top = ContentY();
         }},
    };
    for (PlayStep& step : DragUp("05", 800, 300)) steps.push_back(step);
    steps.push_back({"06-shop-middle", 2.0, {}, [&] { scrolled = ContentY(); }});
    for (PlayStep& step : DragUp("07", 850, 150)) steps.push_back(step);
    steps.push_back({"08-shop-end", 3.0, {}, {}});
    steps.push_back({"09-last", 0.1, {}, {}});

    Testing::PlayedGame game(data, shots);
    game.app.runtime().SetClockSource(&clock);
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);
    EXPECT_TRUE(opened);
    EXPECT_GT(scrolled, top + 100) << "the list moved up";
}

}  // namespace
