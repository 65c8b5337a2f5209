#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "App/GameApp.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/Wheel/WheelOfFortuneManager.h"
#include "LiveOps/Wheel/WheelOfFortunePanelDisplay.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "support/TempDir.h"

namespace {

using Ondara::Storage::LocalData;
using Ondara::WheelOfFortune::WheelOfFortuneManager;

// The remote configuration of a desktop build: Christmas from a week ago, its discount open,
// and a wheel whose only chance is the middle gems (slice 3).
void WriteChristmasConfig(const Testing::TempDir& data) {
    std::ofstream(data.path() / "remote_config.json")
        << R"({"specialEventDates":{"Christmas":{"EventStartDate":"2026-12-10T00:00:00Z","EventEndDate":"2027-01-08T00:00:00Z",)"
        << R"("DiscountStartDate":"2026-12-10T00:00:00Z","DiscountEndDate":"2026-12-26T00:00:00Z"}},)"
        << R"("wheel_piggy_gem_chance_low":"0","wheel_piggy_gem_chance_mid":"0","wheel_piggy_gem_chance_high":"0",)"
        << R"("wheel_gem_chance_low":"0","wheel_gem_chance_mid":"5","wheel_gem_chance_high":"0",)"
        << R"("wheel_extra_spin_chance":"0","wheel_astro_clicker_chance":"0"})";
}

// A player past the tutorial, from an earlier session of the game.
void SeedPlayer(const Testing::TempDir& data) {
    Ondara::App::GameApp app({true, 0, data.path().string(), ""});
    app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    auto* store = Ondara::Storage::LocalDatabase::Instance;
    ASSERT_NE(store, nullptr);
    store->Set(LocalData::Policy, 1);
    store->Set(LocalData::TutorialIndex, 11);
    app.Shutdown();
    Engine::Log::CloseFile();
}

void TapObject(const Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name();
    Testing::Tap(Engine::RectTransform::Of(const_cast<Engine::GameObject*>(object))->screenRect());
}

const char* const WHEEL_BADGE = "EventBadgeColumn/WheelOfFortuneBadge/Badge";

TEST(ChristmasGamesPlay, TheWheelOpensFromItsBadgeTurnsAndPaysTheSliceItStopsOn) {
    Testing::TempDir data;
    SeedPlayer(data);
    WriteChristmasConfig(data);
    const std::filesystem::path shots = std::filesystem::current_path() / "christmas-games-play";
    std::filesystem::create_directories(shots);
    Testing::ClockedGame play(data, shots, Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));

    bool started = false;
    bool badgeShown = false, panelShown = false, turning = false, claimShown = false;
    std::string amount;
    float stopAngle = -1;
    double gemsBefore = 0, gemsAfter = 0;
    int poolAfter = -1;
    std::vector<Testing::PlayStep> steps = {
        {"00-waiting", 0.5, {}, {}},
        {"01-wheel-badge", 0.5, {}, [&] { badgeShown = Testing::HudRect(WHEEL_BADGE).w > 0; }},
        {"02-wheel-panel", 1.2, [&] { Testing::TapHudButton(WHEEL_BADGE); },
         [&] { panelShown = WheelOfFortuneManager::Instance->wheelOfFortuneDisplayObject->activeInHierarchy(); }},
        {"03-wheel-turning", 3, [&] { TapObject(WheelOfFortuneManager::Instance->wheelOfFortunePanelDisplay->spinButton->gameObject()); },
         [&] { turning = WheelOfFortuneManager::Instance->IsSpinning(); }},
        {"04-claim-panel", 6,
         {},
         [&] {
             auto* panel = WheelOfFortuneManager::Instance->wheelOfFortunePanelDisplay.Get();
             claimShown = panel->rewardClaimPanel->activeInHierarchy();
             amount = panel->rewardAmountText->text;
             stopAngle = WheelOfFortuneManager::Instance->wheelCircleTransform->transform()->localEulerAngles().z;
             gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
         }},
        {"05-claimed", 1.5,
         [&] { TapObject(Engine::RectTransform::Of(WheelOfFortuneManager::Instance->wheelOfFortunePanelDisplay->rewardClaimPanel.Get())
                             ->transform()->Find("Card/ClaimButton")->gameObject()); },
         [&] {
             gemsAfter = Ondara::AnimalCreator::Instance->diamondNum;
             poolAfter = Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::WheelSpinNum) +
                         Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::WheelDailySpinNum);
         }},
        {"06-end", 0.2, {}, {}},
    };
    // The steps start once the Christmas column has slid in.
    int readyFrame = -1;
    auto run = [&](int frame) {
        if (readyFrame < 0) {
            const auto* events = Ondara::SpecialEventManager::Instance;
            if (Ondara::SceneHelper::IsGameScene() && events != nullptr && events->isInitialize && WheelOfFortuneManager::Instance != nullptr &&
                WheelOfFortuneManager::Instance->CanSpin()) {
                readyFrame = frame;
            }
            if (frame > 1500) play.source.done = true;
            return false;
        }
        return frame - readyFrame > static_cast<int>(8 * 60 / Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME);
    };
    std::size_t current = 0;
    int stepEndFrame = 0;
    play.source.script = [&](int frame) {
        // The device clock goes on with the game.
        play.clock.Advance(Engine::TimeSpan::FromSeconds(static_cast<double>(Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME) / 60));
        if (!run(frame)) return;
        started = true;
        if (frame < stepEndFrame) return;
        if (current > 0 && steps[current - 1].end) steps[current - 1].end();
        if (current == steps.size()) {
            play.source.done = true;
            return;
        }
        if (current > 0) play.host.RequestScreenshot(shots / (steps[current - 1].name + ".png"));
        if (steps[current].start) steps[current].start();
        stepEndFrame = frame + static_cast<int>(steps[current].seconds * 60 / Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME);
        ++current;
    };
    ASSERT_EQ(play.host.Run(), 0);
    play.app.Shutdown(true);
    Engine::Log::CloseFile();
    ASSERT_TRUE(started) << "the wheel was built";
    EXPECT_TRUE(badgeShown) << "the wheel's badge slid in under the Christmas badge";
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(turning);
    EXPECT_TRUE(claimShown);
    EXPECT_EQ(amount, "250");
    EXPECT_NEAR(std::fmod(stopAngle + 720, 360.0f), 135, 0.01) << "the middle gems, slice 3, under the pointer";
    EXPECT_EQ(gemsAfter, gemsBefore + 250);
    EXPECT_EQ(poolAfter, 0) << "the free spin was spent";
}

}  // namespace
