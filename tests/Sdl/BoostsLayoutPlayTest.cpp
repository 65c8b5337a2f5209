/*
 * Plays the boost panel, its limit popup and the strip of running boosts on two phone sizes, with
 * the same steps for both. Taps are worked out in logical pixels and scaled to the window, so
 * PlayWithRunningBoosts sets the scale before anything is tapped. The steps start two boosts, give
 * a third kind that may not run yet, and walk through the tabs, the popup and the strip. What they
 * see is kept in local variables and checked after the play.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "GameSceneSetup.h"
#include "Interface/Hud/MainUIController.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostPanelInfoPopupDisplay.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TestEngine.h"

namespace {

using Ondara::Boosts::BoostManager;

using Testing::FindShown;

// Window pixels per logical pixel: the screen is 540 x 960 whatever the window.
float pixelScale = 1;

void TapAt(const Engine::ScreenRect& rect) {
    // The middle of the rectangle, brought to window pixels. With x = 100 and w = 40 the middle is
    // 120, which is 240 in the window that is 1080 wide.
    const float x = (rect.x + rect.w / 2) * pixelScale;
    const float y = (rect.y + rect.h / 2) * pixelScale;
    Testing::PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    // Press and release at the same point make a tap and not a drag.
    Testing::PushMouse(SDL_MOUSEBUTTONUP, x, y);
}

void TapFound(Engine::Transform* root, const std::string& name) {
    Engine::Transform* found = FindShown(root, name);
    // Stops before the null would be used, and names the object that was not shown.
    ASSERT_NE(found, nullptr) << name;
    TapAt(Engine::RectTransform::Of(found->gameObject())->screenRect());
}

Engine::Transform* Panel(const char* name) {
    const auto scene = Ondara::GameSceneManager::Instance->GetScene(name);
    return scene != nullptr && scene->panelObject ? scene->panelObject->transform() : nullptr;
}

int StripViews() {
    Engine::Transform* strip = Ondara::MainUIController::Instance->hudUi->transform()->Find("ActiveBoosts");
    // A missing strip gives -1, which a failed check can tell from a strip that is there but
    // empty.
    return strip != nullptr ? strip->childCount() : -1;
}

// A player with three boosts and a double earning running, on a phone of either size.
void PlayWithRunningBoosts(int width, int height, const std::string& folder) {
    // One factor serves both axes because the two windows have the same shape: 1080 / 540 and 1920
    // / 960 are both 2. The variable outlives a test, so each play sets it anew.
    pixelScale = static_cast<float>(width) / 540;
    Testing::TestEngine engine;
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    const std::filesystem::path shots = std::filesystem::current_path() / folder;
    std::filesystem::create_directories(shots);
    Testing::SteppedTimer timer;
    // The large window draws fewer frames: software drawing of four times the pixels.
    const int framesPerDrawn = width > 540 ? 8 : 2;
    Testing::ScriptedSource source(engine.runtime(), framesPerDrawn);
    Engine::Sdl::DesktopHost host(source, Testing::PhoneWindow(timer, shots, width, height));

    int strip = 0;
    bool doubleEarningShown = false;
    bool limitShown = false;
    bool stillOwned = false;
    bool forwardShown = false;
    bool reopened = false;
    std::vector<Testing::PlayStep> steps = {
        {"01-colony", 6.5,
         [] {
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
             Ondara::AnimalCreator::Instance->diamondNum = 1000;
         },
         {}},
        {"02-hud-strip", 1.5,
         [] {
             BoostManager* boosts = BoostManager::Instance;
             // These two fill the places for running boosts. The Gem Detector below is only given,
             // twice, and so stays owned with a count of 2.
             for (const char* name : {"Super Drill Coating", "Clon-O-Mat"}) boosts->ActivateBoost(boosts->GetBoostByName(name), false, 0);
             boosts->GiveBoost(boosts->GetBoostByName("Gem Detector"));
             boosts->GiveBoost(boosts->GetBoostByName("Gem Detector"));
             // The double earning from a watched video, ads being off for this player.
             Ondara::RewardedAdManager::Instance->RemoveAds = true;
             Ondara::Boosts::DoubleEarningBoostManager::Instance->WatchAd();
         },
         {}},
        {"03-claimed", 1.2, {}, {}},
        {"04-boost-panel", 1.0, [] { TapAt(Testing::HudRect("BottomHud/BottomBar/BoostsButton")); }, {}},
        {"04-fast-forward-tab", 1.0, [] { TapFound(Panel("boosts"), "FastForwardTab"); },
         [&] { forwardShown = FindShown(Panel("boosts"), "FastForwardPage") != nullptr && FindShown(Panel("boosts"), "BoostPage") == nullptr; }},
        {"04-boosts-tab", 1.0, [] { TapFound(Panel("boosts"), "BoostsTab"); }, {}},
        {"05-limit-popup", 1.0, [] { TapFound(FindShown(Panel("boosts"), "Boost Cell 1"), "ActivateButton"); },
         [&] {
             // The popup may be missing, so it is tested for null first; limitShown then stays
             // false and the check at the end reports it.
             auto* popup = BoostManager::Instance->boostPanelInfoPopupDisplay.Get();
             limitShown = popup != nullptr && popup->boostInfoPanel->activeSelf();
             const BoostManager* boosts = BoostManager::Instance;
             // The size is compared before the first entry is read. A count that is still 2 shows
             // that the refused activation used nothing up.
             stillOwned = boosts->OwnedBoosts.size() == 1 && boosts->OwnedBoosts[0].second == 2;
         }},
        {"06-closed", 1.0, [] { TapFound(FindShown(Panel("boosts"), "BoostLimitPopup"), "CloseButton"); }, {}},
        {"07-hud", 1.0, [] { TapFound(Panel("boosts"), "CloseButton"); },
         [&] {
             // Read once the panel is closed and the HUD can be seen again.
             strip = StripViews();
             Engine::Transform* icon = Ondara::MainUIController::Instance->hudUi->transform()->Find("DoubleEarningIcon/Content");
             doubleEarningShown = icon != nullptr && icon->gameObject()->activeSelf();
         }},
        {"08-strip-tap", 1.0,
         [] { TapAt(Engine::RectTransform::Of(Ondara::MainUIController::Instance->hudUi->transform()->Find("ActiveBoosts")->GetChild(0)->gameObject())->screenRect()); },
         [&] { reopened = Ondara::GameSceneManager::Instance->CheckSceneOpen("boosts"); }},
        {"09-last", 0.1, {}, {}},
    };
    // The claim button of the panel that the paid watch opened.
    steps[2].start = [] {
        // Index 2 is the step "03-claimed", so a step put in before it has to move this index
        // along. The manager and its panel are looked up when the step runs, because the panel
        // opens only in the step before.
        Ondara::Boosts::DoubleEarningBoostManager* manager = Ondara::Boosts::DoubleEarningBoostManager::Instance;
        TapFound(manager->doubleEarningClaimPanel->transform(), "ClaimButton");
    };
    // A result other than 0 ends the test here, since the readings below would be incomplete.
    ASSERT_EQ(Testing::RunPlay(host, source, framesPerDrawn, steps, shots), 0);
    EXPECT_TRUE(limitShown) << "two boosts run, the third waits for premium";
    EXPECT_TRUE(stillOwned);
    EXPECT_TRUE(forwardShown) << "the tab shows the fast-forward page alone";
    // Only the two running boosts have a place in the strip; the double earning shows in an icon
    // of its own and is checked by itself.
    EXPECT_EQ(strip, 2);
    EXPECT_TRUE(doubleEarningShown);
    EXPECT_TRUE(reopened) << "a tap on a running boost opens the panel at its row";
}

// Scale 1: logical and window pixels are the same, and every second frame is drawn.
TEST(BoostsLayoutPlay, ThePanelThePopupAndTheStripFitASmallPhone) { PlayWithRunningBoosts(540, 960, "boosts-layout-540"); }

// Scale 2: the taps land at doubled coordinates, and one frame in eight is drawn because each has
// four times the pixels.
TEST(BoostsLayoutPlay, ThePanelThePopupAndTheStripFitAFullHdPhone) { PlayWithRunningBoosts(1080, 1920, "boosts-layout-1080"); }

}  // namespace
