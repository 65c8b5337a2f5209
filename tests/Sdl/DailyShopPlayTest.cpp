/*
 * Plays the whole game up to the shop, collects the day's reward there, opens and closes the
 * calendar, scrolls down and buys the first discount. The helpers find shop parts anew on each
 * call and give null while the shop or its content is absent. The steps leave their readings in
 * locals, which are compared after the game has shut down. The wallet is set by the colony step,
 * so later steps depend on that one having run.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Rewards/DailyDiscountController.h"
#include "LiveOps/Rewards/DailyDiscountsItemCellView.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Shop/ItemBoxView.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "PlaySteps.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/FakeShopStore.h"
#include "support/TempDir.h"

namespace {

using Ondara::Shop::ShopPanelController;
using Ondara::Shop::DailyRewards::DailyRewardsManager;
using Ondara::Storage::LocalData;

// Searches below the shop's own UI, so a part of the same name elsewhere on the screen is not
// picked up. Gives null before the shop exists or has its UI.
Engine::Transform* ShopPart(const std::string& name) {
    const ShopPanelController* shop = ShopPanelController::Instance;
    return shop != nullptr && shop->shopUI ? Testing::FindShown(shop->shopUI->transform(), name) : nullptr;
}

// A failed assertion leaves only this helper: the play goes on, and the test is still marked as
// failed. The assertion macro also needs the function to return void.
void TapShopPart(const std::string& name) {
    Engine::Transform* part = ShopPart(name);
    ASSERT_NE(part, nullptr) << name;
    Testing::Tap(Engine::RectTransform::Of(part->gameObject())->screenRect());
}

// Depends on the scroller content, which is where the discount cell hangs, and gives null until
// both are there.
Ondara::Panels::Shop::View::DailyDiscountsItemCellView* DiscountCell() {
    const ShopPanelController* shop = ShopPanelController::Instance;
    if (shop == nullptr || !shop->scrollerContent) return nullptr;
    return shop->scrollerContent->gameObject()->GetComponentInChildren<Ondara::Panels::Shop::View::DailyDiscountsItemCellView>(false);
}

// The slot is the child index below the cell's items parent and starts at 0. Each link of the
// chain is tested, so the caller has a single null to check for.
Ondara::Shop::ItemBoxView* DiscountBox(int slot) {
    auto* cell = DiscountCell();
    Engine::RectTransform* items = cell != nullptr ? cell->itemsParentObject.Get() : nullptr;
    Engine::Transform* box = items != nullptr ? items->transform()->GetChild(slot) : nullptr;
    return box != nullptr ? box->gameObject()->GetComponent<Ondara::Shop::ItemBoxView>() : nullptr;
}

// The shop's first sections: today's reward collected from the strip with
// its slide, the month's calendar opened and closed, and one of the day's
// three discounts bought with gems.
TEST(DailyShopPlay, TheShopCollectsTheDailyRewardAndSellsADailyDiscount) {
    Testing::TempDir data;
    // The time moves only when a step advances it, which makes the countdown exact. The clock is
    // declared before the game and so outlives it, as the runtime keeps its address.
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    const std::filesystem::path shots = std::filesystem::current_path() / "dailyshop-play";
    std::filesystem::create_directories(shots);
    Testing::FakeShopStore store;
    // Stays null until the colony step, since the game is created only after the steps are
    // written.
    Ondara::AnimalCreator* wallet = nullptr;
    bool opened = false;
    int collectedBefore = 0;
    int collectedAfter = 0;
    bool calendarShown = false;
    bool calendarClosed = false;
    int boxes = 0;
    double gemsBefore = 0;
    double gemsAfter = 0;
    int purchased = 0;
    std::string countdown;

    std::vector<Testing::PlayStep> steps = {
        {"00-policy", 3.5, [&] { store.Install(); }, {}},
        {"00-accepted", 0.5, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
        {"00-colony", 6.5, [&] {
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
             wallet = Ondara::AnimalCreator::Instance;
             // A known balance that covers the purchase; the final check asks only that it went
             // down, not for a price.
             wallet->diamondNum = 2000;
         },
         {}},
        {"01-shop", 2, [] { Testing::TapHudButton("BottomHud/BottomBar/ShopButton"); },
         [&] {
             const ShopPanelController* shop = ShopPanelController::Instance;
             opened = shop != nullptr && shop->shopUI && shop->shopUI->activeInHierarchy();
             // The baseline for the reward check, read with the shop open but before the collect
             // button is tapped.
             collectedBefore = DailyRewardsManager::Instance->lastCollectedDailyRewardId;
         }},
        {"02-reward-sliding", 0.5, [] { TapShopPart("CollectButton"); }, {}},
        {"03-reward-collected", 1.5, {}, [&] { collectedAfter = DailyRewardsManager::Instance->lastCollectedDailyRewardId; }},
        {"04-calendar", 1, [] { TapShopPart("CalendarButton"); },
         [&] {
             const ShopPanelController* shop = ShopPanelController::Instance;
             calendarShown = shop->extendedDailyRewardPanel && shop->extendedDailyRewardPanel->activeInHierarchy();
         }},
        {"05-back", 1, [] { TapShopPart("BackButton"); },
         [&] {
             const ShopPanelController* shop = ShopPanelController::Instance;
             // The panel has to exist and be inactive; a missing panel does not count as closed.
             calendarClosed = shop->extendedDailyRewardPanel && !shop->extendedDailyRewardPanel->activeInHierarchy();
         }},
        {"06-press", 0.1, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 800); }, {}},
        {"07-drag", 0.1, [] { Testing::PushMotion(270, 700); }, {}},
        {"08-drag", 0.3, [] { Testing::PushMotion(270, 560); }, {}},
        {"09-release", 1.5, [&] {
             // Released where the last motion ended. The pointer went from 800 by 700 to 560, a
             // pull of 240 pixels upwards that brings the discounts into view.
             Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 560);
             // One second off a full day gives the expected 23:59:59. The clock began at 20:00
             // UTC, so a countdown to midnight UTC would read 03:59:59 instead.
             clock.Advance(Engine::TimeSpan(0, 0, 1));
         },
         [&] {
             auto* cell = DiscountCell();
             // Without a cell the count is 0 and the countdown is empty, so the checks fail with
             // readable values instead of a null access.
             boxes = cell != nullptr && cell->itemsParentObject ? cell->itemsParentObject->transform()->childCount() : 0;
             countdown = cell != nullptr && cell->remainingTimeText ? cell->remainingTimeText->text : "";
             gemsBefore = wallet->diamondNum;
         }},
        {"10-bought", 1.5,
         [] {
             Ondara::Shop::ItemBoxView* box = DiscountBox(0);
             // These assertions leave only the lambda. The end of the step still runs and finds
             // the gems unspent.
             ASSERT_NE(box, nullptr);
             ASSERT_TRUE(box->buyButton);
             Testing::Tap(Engine::RectTransform::Of(box->buyButton->gameObject())->screenRect());
         },
         [&] {
             gemsAfter = wallet->diamondNum;
             // Box 0 on the screen goes with the first purchase key, so the two must change
             // together.
             purchased = Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::DailyDiscountPurchased1);
         }},
        {"11-end", 0.1, {}, {}},
    };
    Testing::PlayedGame game(data, shots);
    // Must come before the play, so that its frames already run on the test's clock.
    game.app.runtime().SetClockSource(&clock);
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);

    EXPECT_TRUE(opened);
    // Compared with the earlier id, so the check does not depend on which value a fresh game
    // starts from.
    EXPECT_EQ(collectedAfter, collectedBefore + 1) << "the strip's button collected today's reward";
    EXPECT_TRUE(calendarShown);
    EXPECT_TRUE(calendarClosed);
    EXPECT_EQ(boxes, 3) << "three discounted items";
    EXPECT_NE(countdown.find("23:59:59"), std::string::npos) << countdown;
    EXPECT_LT(gemsAfter, gemsBefore) << "bought with gems";
    EXPECT_EQ(purchased, 1) << "the slot is bought for this offer";
}

}  // namespace
