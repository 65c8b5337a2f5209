/*
 * Plays the shop in windows of two sizes: opening, scrolling, buying on the store's sheet, and
 * claiming a member's daily gems. The scenarios are written once, in the logical pixels of a 540 x
 * 960 screen, and pixelScale turns them into window pixels when an event is pushed. A scenario
 * adds its steps to those of IntoTheColony and hands them to PlayInAFreshGame, which sets the
 * scale and runs them. The steps write into locals captured by reference, and the expectations
 * read those after the game is gone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/RectTransform.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Purchases/DesktopStoreSheet.h"
#include "LiveOps/Shop/ItemPromoItemCellView.h"
#include "LiveOps/Shop/PremiumMembershipItemCellView.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "PlaySteps.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TempDir.h"

namespace {

using Ondara::Shop::ShopPanelController;
using Testing::FindShown;
using Testing::PlayStep;

// Window pixels per logical pixel: the screen is 540 x 960 whatever the window.
float pixelScale = 1;

// Scales when the event is pushed, not when the step is built, because the steps are made before
// PlayInAFreshGame sets the scale. At a width of 1080 the point (270, 690) goes out as (540,
// 1380).
void Press(Uint32 type, float x, float y) { Testing::PushMouse(type, x * pixelScale, y * pixelScale); }

// Takes a logical rectangle and presses and releases at its centre: one at (100, 200) of 80 by 40
// is tapped at (140, 220).
void TapAt(const Engine::ScreenRect& rect) {
    Press(SDL_MOUSEBUTTONDOWN, rect.x + rect.w / 2, rect.y + rect.h / 2);
    Press(SDL_MOUSEBUTTONUP, rect.x + rect.w / 2, rect.y + rect.h / 2);
}

// The root can exist while the shop is closed, so a result other than null doesn't mean the shop
// shows. ShopOpen asks for that separately.
Engine::Transform* Shop() {
    const ShopPanelController* shop = ShopPanelController::Instance;
    return shop != nullptr && shop->shopUI ? shop->shopUI->transform() : nullptr;
}

// A shown object of the shop, below the first shown object of each name in turn.
void TapShop(const std::vector<std::string>& path) {
    Engine::Transform* at = Shop();
    for (const std::string& name : path) {
        // Each search starts below the last match, so {"elderofdiamonds", "BuyButton"} hits that
        // pack's button and not the first buy button in the shop.
        at = FindShown(at, name);
        ASSERT_NE(at, nullptr) << name;
    }
    TapAt(Engine::RectTransform::Of(at->gameObject())->screenRect());
}

bool ShopOpen() { return Shop() != nullptr && Shop()->gameObject()->activeInHierarchy(); }

// The list's scroll offset, which grows as the list moves towards its end. It is -1 as long as
// there is no shop content.
float ContentY() {
    const ShopPanelController* shop = ShopPanelController::Instance;
    return shop != nullptr && shop->scrollerContent ? shop->scrollerContent->anchoredPosition().y : -1;
}

// Where the gem offers' header lies below the list's top edge (logical pixels).
float GemOffersBelowTop() {
    Engine::Transform* cell = FindShown(Shop(), "Shop Item Cell 4");
    Engine::Transform* list = FindShown(Shop(), "Scroller");
    if (cell == nullptr || list == nullptr) return -1;
    const Engine::ScreenRect header = Engine::RectTransform::Of(cell->Find("Header")->gameObject())->screenRect();
    // Both rectangles are taken from the screen, so the scroll offset is already in them: a header
    // at 300 with the list's top at 120 gives 180. A negative result means the header lies above
    // the edge or wasn't found, and the check for at least 0 refuses both.
    return header.y - Engine::RectTransform::Of(list->gameObject())->screenRect().y;
}

// A drag along the list over a few frames, so it glides on after the release.
std::vector<PlayStep> Drag(const std::string& name, float fromY, float toY) {
    // Press, moves and release are steps of their own, so the list sees a pointer travelling over
    // time. From 700 to 640 the four moves go to 685, 670, 655 and 640.
    std::vector<PlayStep> steps;
    steps.push_back({name + "-press", 0.1, [fromY] { Press(SDL_MOUSEBUTTONDOWN, 270, fromY); }, {}});
    for (int i = 1; i <= 4; ++i) {
        const float y = fromY + (toY - fromY) * static_cast<float>(i) / 4;
        steps.push_back({name + "-move" + std::to_string(i), 0.05,
                         [y] { Testing::PushMotion(270 * pixelScale, y * pixelScale); }, {}});
    }
    steps.push_back({name + "-release", 0.1, [toY] { Press(SDL_MOUSEBUTTONUP, 270, toY); }, {}});
    return steps;
}

// The shop's promo cell of the named item, or none.
Engine::Transform* PromoCell(const std::string& item) {
    const ShopPanelController* shop = ShopPanelController::Instance;
    if (shop == nullptr || !shop->scrollerContent) return nullptr;
    for (Engine::Transform* child : shop->scrollerContent->transform()->GetChildren()) {
        const auto* cell = child->gameObject()->GetComponent<Ondara::Shop::ItemPromoItemCellView>();
        // Cells of other kinds and promo cells without an item are passed over. Only direct
        // children of the content are looked at.
        if (cell != nullptr && cell->Item != nullptr && cell->Item->Name == item) return child;
    }
    return nullptr;
}

// The desktop store's sheet, shown or not.
Engine::GameObject* StoreSheet() {
    const Ondara::IAP::DesktopStoreSheet* sheet = Ondara::IAP::DesktopStoreSheet::Instance;
    return sheet != nullptr ? sheet->sheet.Get() : nullptr;
}

void TapSheet(const std::string& button) {
    // Looks the button up by its path whether or not it shows, so the sheet has to be opened by an
    // earlier step.
    Engine::Transform* found = StoreSheet() != nullptr ? StoreSheet()->transform()->Find("Card/" + button) : nullptr;
    ASSERT_NE(found, nullptr) << button;
    TapAt(Engine::RectTransform::Of(found->gameObject())->screenRect());
}

// A new player's game in a window of that size, on a clock standing at one
// evening before Christmas, played through the steps.
void PlayInAFreshGame(int width, int height, const std::filesystem::path& shots, std::vector<PlayStep> steps) {
    // Only the width sets the scale, 1 for 540 and 2 for 1080, so the height has to keep the 540
    // to 960 ratio.
    pixelScale = static_cast<float>(width) / 540;
    Testing::TempDir data;
    // Declared before the app so that it outlives it, since the runtime is given a pointer to it.
    // A clock that stands still gives the shop the same date in every run.
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    // The large window draws fewer frames: software drawing of four times the pixels.
    const int framesPerDrawn = width > 540 ? 8 : Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME;
    Ondara::App::GameApp app({false, 0, data.path().string()});
    Testing::ScriptedSource source(app.runtime(), framesPerDrawn);
    Testing::SteppedTimer timer;
    // Starts from the options of PlayedGame and changes only the window's size.
    Engine::Sdl::DesktopHost::Options options = Testing::PlayedGame::Options(timer, shots);
    options.windowWidth = width;
    options.windowHeight = height;
    Engine::Sdl::DesktopHost host(source, options);
    // Set before the first step runs, so the game doesn't start on the machine's own date.
    app.runtime().SetClockSource(&clock);
    ASSERT_EQ(Testing::RunPlay(host, source, framesPerDrawn, steps, shots), 0);
    app.Shutdown(true);
}

// The policy accepted and the tutorial out of the way: the colony as it
// stands after the first seconds.
std::vector<PlayStep> IntoTheColony(std::function<void()> then) {
    // The callback runs in the action of the last step, so what it sets has 6.5 seconds to take
    // effect before the caller's first own step. Callers append to the returned list.
    return {
        {"01-policy", 3.5, {}, {}},
        {"02-accepted", 0.5, [] { Press(SDL_MOUSEBUTTONDOWN, 270, 690); Press(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
        {"03-colony", 6.5,
         [then = std::move(then)] {
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
             then();
         },
         {}},
    };
}

// A player opens the shop from the HUD, scrolls it to its end, buys a gem
// pack on the store's sheet, closes the shop and comes back through the gem
// counter to the gem packs.
void PlayTheShop(int width, int height, const std::string& folder) {
    const std::filesystem::path shots = std::filesystem::current_path() / folder;
    std::filesystem::create_directories(shots);

    bool opened = false, closed = false, reopened = false, sheetShown = false, sheetGone = false;
    std::string sheetProduct, sheetPrice;
    double gemsBefore = -1, gemsAfter = -1;
    float promoX = 0, promoSlidX = 0;
    bool promoGone = false;
    float top = 0, scrolled = 0, end = 0, backAtTop = -1, jumped = 0, gemOffersAt = -1;
    std::vector<PlayStep> steps = IntoTheColony([] { Ondara::AnimalCreator::Instance->diamondNum = 500; });
    steps.push_back({"04-shop-top", 1.5, [] { TapAt(Testing::HudRect("BottomHud/BottomBar/ShopButton")); }, [&] {
                         opened = ShopOpen();
                         top = ContentY();
                     }});
    // A short drag, meant to stop on the way: the end measured later has to lie beyond this
    // position.
    for (PlayStep& step : Drag("05", 700, 640)) steps.push_back(step);
    // Has no action of its own; the two seconds let the glide run out before the position is read.
    steps.push_back({"06-shop-middle", 2.0, {}, [&] { scrolled = ContentY(); }});
    // The daily sections make the list longer than one swipe.
    for (PlayStep& step : Drag("07", 850, 150)) steps.push_back(step);
    for (PlayStep& step : Drag("07b", 850, 150)) steps.push_back(step);
    steps.push_back({"08-shop-end", 3.0, {}, [&] { end = ContentY(); }});
    steps.push_back({"09-store-sheet", 1.0, [&] {
                         // Read just before the buy button is tapped. The price is paid on the
                         // sheet and not in gems, so the amount must later be higher by exactly
                         // the pack's 200000.
                         gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
                         TapShop({"elderofdiamonds", "BuyButton"});
                     },
                     [&] {
                         sheetShown = StoreSheet() != nullptr && StoreSheet()->activeInHierarchy();
                         // The texts are read only from a sheet that shows; otherwise they stay
                         // empty and the comparisons below fail.
                         if (sheetShown) {
                             sheetProduct = Ondara::IAP::DesktopStoreSheet::Instance->productText->text;
                             sheetPrice = Ondara::IAP::DesktopStoreSheet::Instance->priceText->text;
                         }
                     }});
    steps.push_back({"09-gem-pack-bought", 3.0, [] { TapSheet("BuyButton"); }, [&] {
                         // Asks for a sheet that exists and is hidden, so a missing sheet doesn't
                         // count as closed.
                         sheetGone = StoreSheet() != nullptr && !StoreSheet()->activeInHierarchy();
                         gemsAfter = Ondara::AnimalCreator::Instance->diamondNum;
                     }});
    // The turret's promo, bought on the sheet, slides out of the shop.
    steps.push_back({"09-turret-sheet", 1.0, [&] {
                         Engine::Transform* promo = PromoCell("Meteor Turret");
                         ASSERT_NE(promo, nullptr);
                         // The place before the purchase, against which the slide to the right is
                         // measured.
                         promoX = promo->position().x;
                         TapAt(Engine::RectTransform::Of(FindShown(promo, "BuyButton")->gameObject())->screenRect());
                     },
                     {}});
    steps.push_back({"09-turret-sliding", 0.5, [] { TapSheet("BuyButton"); }, [&] {
                         // Looked up again because the cell may be gone by now, in which case
                         // promoSlidX keeps its 0. Half a second after the tap the cell should
                         // still be on its way out.
                         if (Engine::Transform* promo = PromoCell("Meteor Turret")) promoSlidX = promo->position().x;
                     }});
    steps.push_back({"09-turret-gone", 2.0, {}, [&] { promoGone = PromoCell("Meteor Turret") == nullptr; }});
    // Back to the top, and out.
    for (PlayStep& step : Drag("10", 200, 900)) steps.push_back(step);
    // Two swipes back, as it took two to reach the end.
    for (PlayStep& step : Drag("10b", 200, 900)) steps.push_back(step);
    steps.push_back({"10-back-at-top", 2.0, {}, [&] { backAtTop = ContentY(); }});
    steps.push_back({"11-closed", 1.0, [] { TapShop({"TopBar", "CloseButton"}); }, [&] { closed = !ShopOpen(); }});
    steps.push_back({"12-gem-offers", 1.5, [] { TapAt(Testing::HudRect("TopHud/Gems")); }, [&] {
                         reopened = ShopOpen();
                         // Read without a drag since the reopening, so the offset comes from the
                         // jump alone.
                         jumped = ContentY();
                         gemOffersAt = GemOffersBelowTop();
                     }});
    steps.push_back({"13-last", 0.1, {}, {}});

    PlayInAFreshGame(width, height, shots, steps);

    EXPECT_TRUE(opened);
    EXPECT_GT(scrolled, top + 100) << "the list moved up with the drag";
    EXPECT_GT(end, scrolled) << "and on to its end";
    EXPECT_TRUE(sheetShown) << "the pack's cell asks the store";
    EXPECT_EQ(sheetProduct, "Elder of Gems");
    EXPECT_EQ(sheetPrice, "$49.99");
    EXPECT_TRUE(sheetGone);
    EXPECT_EQ(gemsAfter, gemsBefore + 200000) << "bought on the sheet, the pack's gems are the player's";
    EXPECT_GT(promoSlidX, promoX + 100) << "the bought turret's promo slides off to the right";
    EXPECT_TRUE(promoGone) << "and the shop, refreshed, no longer offers it";
    EXPECT_TRUE(closed);
    EXPECT_TRUE(reopened);
    EXPECT_NEAR(backAtTop, top, 1);
    // The jump brings the packs' header up, as far as the list's end lets it.
    EXPECT_LE(jumped, end + 1);
    // A shop that stayed at its top would pass the bound above, and this check rules that out.
    EXPECT_GT(jumped, top + 100);
    EXPECT_GE(gemOffersAt, 0);
    // 480 is half of the 960 logical pixels. The distance counts from the list's top edge and not
    // from the window's, and has to stay below 380.
    EXPECT_LT(gemOffersAt, 480 - 100) << "the header shows in the upper half";
}

TEST(ShopPlay, TheShopOpensScrollsSellsAndJumpsToTheGemPacksOnASmallPhone) { PlayTheShop(540, 960, "shop-play-540"); }

TEST(ShopPlay, TheShopFitsAFullHdPhone) { PlayTheShop(1080, 1920, "shop-play-1080"); }

// The shop's premium cell, or none.
Engine::Transform* PremiumCell() {
    const ShopPanelController* shop = ShopPanelController::Instance;
    if (shop == nullptr || !shop->scrollerContent) return nullptr;
    for (Engine::Transform* child : shop->scrollerContent->transform()->GetChildren()) {
        // The cell's component type is enough to know it by, and the first match is taken.
        if (child->gameObject()->GetComponent<Ondara::Shop::PremiumMembershipItemCellView>() != nullptr) return child;
    }
    return nullptr;
}

// A member opens the shop: in place of the price, the premium cell offers the
// day's gems; a tap pays 150 of them and the button reads as claimed.
void PlayPremiumDailyGems(int width, int height, const std::string& folder) {
    const std::filesystem::path shots = std::filesystem::current_path() / folder;
    std::filesystem::create_directories(shots);
    std::string offered, claimed;
    // stillCollectable starts as true and the amounts at -1, so a step that never ran can't pass
    // for a claimed reward.
    bool priceHidden = false, collectable = false, stillCollectable = true;
    double gemsBefore = -1, gemsAfter = -1, gemsAfterSecondTap = -1;
    // Looked up afresh on each use, so no pointer is kept from one step to the next while the
    // claim changes the cell. It is null while the button doesn't show.
    const auto collectButton = [] {
        Engine::Transform* cell = PremiumCell();
        return cell != nullptr ? FindShown(cell, "GemCollectButton") : nullptr;
    };
    const auto label = [&] { return FindShown(collectButton(), "Label")->gameObject()->GetComponent<Engine::UIText>()->text; };
    std::vector<PlayStep> steps = IntoTheColony([] {
        // Given before the shop is first opened, so the cell is first seen by a player who is
        // already a member.
        Ondara::GalaxyClubSubscriptionManager::Instance->GiveTemporaryPremium(Engine::TimeSpan::FromDays(3));
    });
    steps.push_back({"04-shop", 1.5, [] { TapAt(Testing::HudRect("BottomHud/BottomBar/ShopButton")); }, {}});
    for (PlayStep& step : Drag("05", 800, 560)) steps.push_back(step);
    steps.push_back({"06-premium-cell", 2.0, {}, [&] {
                         // Checked ahead of label, which uses the button without asking whether it
                         // is there.
                         ASSERT_NE(collectButton(), nullptr) << "members see the gem button";
                         // FindShown passes over hidden objects, so null here means that the price
                         // doesn't show.
                         priceHidden = FindShown(PremiumCell(), "PriceBlock") == nullptr;
                         collectable = Ondara::GalaxyClubSubscriptionManager::Instance->CanCollectDailyReward();
                         offered = label();
                         gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
                     }});
    steps.push_back({"07-gems-claimed", 1.0,
                     [&] { TapAt(Engine::RectTransform::Of(collectButton()->gameObject())->screenRect()); },
                     [&] {
                         gemsAfter = Ondara::AnimalCreator::Instance->diamondNum;
                         claimed = label();
                         stillCollectable = Ondara::GalaxyClubSubscriptionManager::Instance->CanCollectDailyReward();
                     }});
    // Taps the same button once more and reads only the balance, which must stay where the first
    // claim left it: 150 above the start, not 300.
    steps.push_back({"08-tapped-again", 0.5,
                     [&] { TapAt(Engine::RectTransform::Of(collectButton()->gameObject())->screenRect()); },
                     [&] { gemsAfterSecondTap = Ondara::AnimalCreator::Instance->diamondNum; }});
    PlayInAFreshGame(width, height, shots, steps);

    EXPECT_TRUE(priceHidden);
    EXPECT_TRUE(collectable);
    EXPECT_EQ(offered, "FREE Gems");
    EXPECT_EQ(gemsAfter, gemsBefore + 150);
    EXPECT_EQ(claimed, "Claimed");
    EXPECT_FALSE(stillCollectable);
    EXPECT_EQ(gemsAfterSecondTap, gemsAfter) << "once a day";
}

TEST(ShopPlay, AMemberClaimsTheDaysGemsFromThePremiumCell) { PlayPremiumDailyGems(540, 960, "shop-premium-540"); }

TEST(ShopPlay, AMemberClaimsTheDaysGemsOnAFullHdPhone) { PlayPremiumDailyGems(1080, 1920, "shop-premium-1080"); }

}  // namespace
