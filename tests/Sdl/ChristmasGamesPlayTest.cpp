/*
 * Plays the seasonal events on a game whose device clock is set to a chosen date: the wheel, the
 * snowman and the Halloween and Christmas badges. Each test first lets SeedPlayer store an
 * accepted policy and a finished tutorial, then writes a remote configuration into the same data
 * folder, and only then builds the game that reads them. PlayWhenReady runs the steps, moves the
 * clock along and shuts the game down, so the step hooks have to copy whatever the checks need.
 * All tests put their screenshots into one folder.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Collider.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Ads/DesktopAdPanel.h"
#include "LiveOps/Snowman/SnowmanManager.h"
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
    // The unnamed stream is closed at the end of the statement, so the file is complete before a
    // game is built on the folder.
    std::ofstream(data.path() / "remote_config.json")
        << R"({"specialEventDates":{"Christmas":{"EventStartDate":"2026-12-10T00:00:00Z","EventEndDate":"2027-01-08T00:00:00Z",)"
        << R"("DiscountStartDate":"2026-12-10T00:00:00Z","DiscountEndDate":"2026-12-26T00:00:00Z"}},)"
        << R"("wheel_piggy_gem_chance_low":"0","wheel_piggy_gem_chance_mid":"0","wheel_piggy_gem_chance_high":"0",)"
        << R"("wheel_gem_chance_low":"0","wheel_gem_chance_mid":"5","wheel_gem_chance_high":"0",)"
        << R"("wheel_extra_spin_chance":"0","wheel_astro_clicker_chance":"0"})";
}

// A player past the tutorial, from an earlier session of the game.
void SeedPlayer(const Testing::TempDir& data) {
    // A short-lived app of its own, stepped once before the local database is used. What it stores
    // stays in the data folder for the game that the test builds next.
    Ondara::App::GameApp app({true, 0, data.path().string(), ""});
    app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    auto* store = Ondara::Storage::LocalDatabase::Instance;
    ASSERT_NE(store, nullptr);
    // These two values let the played game start without the policy screen and the tutorial, so
    // the steps need no taps to get past them.
    store->Set(LocalData::Policy, 1);
    store->Set(LocalData::TutorialIndex, 11);
    app.Shutdown();
    Engine::Log::CloseFile();
}

// Both checks come before the tap: a null or hidden object is recorded as a failure and nothing is
// pressed. The const_cast is there because the callers' pointers are taken as const while the
// rectangle lookup wants a mutable object.
void TapObject(const Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name();
    Testing::Tap(Engine::RectTransform::Of(const_cast<Engine::GameObject*>(object))->screenRect());
}

// Plays the steps once ready() holds and then settle seconds have passed, a
// screenshot of each named one at its end; the device clock goes on with the game.
// False when the game never got ready.
bool PlayWhenReady(Testing::ClockedGame& play, const std::filesystem::path& shots, const std::function<bool()>& ready, double settle,
                   std::vector<Testing::PlayStep>& steps) {
    constexpr int FRAMES = Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME;
    // Stays at -1 until the game is ready; the return value is read from it.
    int readyFrame = -1;
    std::size_t current = 0;
    int stepEndFrame = 0;
    play.source.script = [&](int frame) {
        // A script frame stands for 4 game frames, so the clock gains 4 / 60 of a second each
        // time, or one second in 15 frames. This also happens while waiting for readiness, so
        // countdowns lose that time too.
        play.clock.Advance(Engine::TimeSpan::FromSeconds(static_cast<double>(FRAMES) / 60));
        if (readyFrame < 0) {
            // The scene is checked first, so ready() is not called before the game scene is there.
            if (Ondara::SceneHelper::IsGameScene() && ready()) readyFrame = frame;
            // Gives up after 1500 script frames, which is 100 seconds on the device clock.
            if (frame > 1500) play.source.done = true;
            return;
        }
        // A settle time of 8 seconds is 120 script frames after the ready one. Once that has
        // passed, stepEndFrame alone decides when the next step is due.
        if (frame - readyFrame < static_cast<int>(settle * 60 / FRAMES) || frame < stepEndFrame) return;
        if (current > 0 && steps[current - 1].end) steps[current - 1].end();
        if (current == steps.size()) {
            play.source.done = true;
            return;
        }
        // A step with an empty name is input only and leaves no picture. The last step leaves none
        // either, because the run ends above before this point is reached.
        if (current > 0 && !steps[current - 1].name.empty()) play.host.RequestScreenshot(shots / (steps[current - 1].name + ".png"));
        if (steps[current].start) steps[current].start();
        stepEndFrame = frame + static_cast<int>(steps[current].seconds * 60 / FRAMES);
        ++current;
    };
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns bool.
    EXPECT_EQ(play.host.Run(), 0);
    // From here on the game is shut down, so a test must not go back to its singletons after this
    // call.
    play.app.Shutdown(true);
    Engine::Log::CloseFile();
    return readyFrame >= 0;
}

// Safe to call from each test: an existing folder is no error. As the tests share it, their step
// names carry a prefix such as "wheel-" or "snowman-" to keep the pictures apart.
std::filesystem::path ShotsFolder() {
    const std::filesystem::path shots = std::filesystem::current_path() / "christmas-games-play";
    std::filesystem::create_directories(shots);
    return shots;
}

bool EventsReady() {
    const auto* events = Ondara::SpecialEventManager::Instance;
    return events != nullptr && events->isInitialize;
}

const char* const WHEEL_BADGE = "EventBadgeColumn/WheelOfFortuneBadge/Badge";

TEST(ChristmasGamesPlay, TheWheelOpensFromItsBadgeTurnsAndPaysTheSliceItStopsOn) {
    Testing::TempDir data;
    SeedPlayer(data);
    WriteChristmasConfig(data);
    const std::filesystem::path shots = ShotsFolder();
    Testing::ClockedGame play(data, shots, Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));

    bool badgeShown = false, panelShown = false, turning = false, claimShown = false;
    std::string amount;
    // If the wheel's result was never read, -1 becomes 359 in the check below and misses the
    // expected 135.
    float stopAngle = -1;
    double gemsBefore = 0, gemsAfter = 0;
    int poolAfter = -1;
    // The badge must be visible before it is tapped, the wheel is caught in mid-turn after 3
    // seconds, and the claim panel is read 6 seconds later, once the wheel has stopped.
    std::vector<Testing::PlayStep> steps = {
        {"00-waiting", 0.5, {}, {}},
        {"wheel-1-badge", 0.5, {}, [&] { badgeShown = Testing::HudRect(WHEEL_BADGE).w > 0; }},
        {"wheel-2-panel", 1.2, [&] { Testing::TapHudButton(WHEEL_BADGE); },
         [&] { panelShown = WheelOfFortuneManager::Instance->wheelOfFortuneDisplayObject->activeInHierarchy(); }},
        {"wheel-3-turning", 3, [&] { TapObject(WheelOfFortuneManager::Instance->wheelOfFortunePanelDisplay->spinButton->gameObject()); },
         [&] { turning = WheelOfFortuneManager::Instance->IsSpinning(); }},
        {"wheel-4-claim-panel", 6,
         {},
         [&] {
             auto* panel = WheelOfFortuneManager::Instance->wheelOfFortunePanelDisplay.Get();
             claimShown = panel->rewardClaimPanel->activeInHierarchy();
             amount = panel->rewardAmountText->text;
             stopAngle = WheelOfFortuneManager::Instance->wheelCircleTransform->transform()->localEulerAngles().z;
             // Read while the claim panel is open and before its button is tapped, so the
             // difference afterwards is the claimed reward alone.
             gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
         }},
        {"wheel-5-claimed", 1.5,
         [&] { TapObject(Engine::RectTransform::Of(WheelOfFortuneManager::Instance->wheelOfFortunePanelDisplay->rewardClaimPanel.Get())
                             ->transform()->Find("Card/ClaimButton")->gameObject()); },
         [&] {
             gemsAfter = Ondara::AnimalCreator::Instance->diamondNum;
             // Daily and other spins are counted separately; their sum is 0 only if neither
             // counter has a spin left, whichever one the free spin came from.
             poolAfter = Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::WheelSpinNum) +
                         Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::WheelDailySpinNum);
         }},
        {"06-end", 0.2, {}, {}},
    };
    // The steps start once the Christmas column has slid in.
    const bool started = PlayWhenReady(play, shots, [] {
        // The null check has to come before CanSpin, as the manager may not exist on the first
        // frames that are asked.
        return EventsReady() && WheelOfFortuneManager::Instance != nullptr && WheelOfFortuneManager::Instance->CanSpin();
    }, 8, steps);
    ASSERT_TRUE(started) << "the wheel was built";
    EXPECT_TRUE(badgeShown) << "the wheel's badge slid in under the Christmas badge";
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(turning);
    EXPECT_TRUE(claimShown);
    EXPECT_EQ(amount, "250");
    // Adding 720 before the remainder brings negative angles into the range from 0 to 360: -225
    // becomes 495 and then 135, the same position of the wheel.
    EXPECT_NEAR(std::fmod(stopAngle + 720, 360.0f), 135, 0.01) << "the middle gems, slice 3, under the pointer";
    EXPECT_EQ(gemsAfter, gemsBefore + 250);
    EXPECT_EQ(poolAfter, 0) << "the free spin was spent";
}

// A press or release of the mouse where the placed snowman shows in the window.
void PressSnowman(Uint32 type) {
    const Ondara::SnowmanManager* snowman = Ondara::SnowmanManager::Instance;
    // The snowman is looked up for each press, and a manager without a placed snowman counts as
    // having no tap area.
    Engine::Transform* area = snowman != nullptr && snowman->snowman ? snowman->snowman->transform()->Find("Tap Area") : nullptr;
    ASSERT_NE(area, nullptr);
    const auto* box = area->gameObject()->GetComponent<Engine::BoxCollider>();
    // Aims one unit below the box's center, measured in the area's own space, before converting to
    // world and then to window coordinates.
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(area->TransformPoint(box->center - Engine::Vector3(0, 1, 0)));
    Testing::PushMouse(type, at.x, at.y);
}

TEST(ChristmasGamesPlay, FourAdsBuildTheSnowmanAndItsChestIsClaimed) {
    Testing::TempDir data;
    SeedPlayer(data);
    WriteChristmasConfig(data);
    const std::filesystem::path shots = ShotsFolder();
    Testing::ClockedGame play(data, shots, Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    using Ondara::SnowmanManager;
    std::vector<int> stages;
    bool panelOpened = false, chestShown = false;
    std::string chestAmount;
    double gemsBefore = 0, gemsAfter = 0;
    // The first two steps take no input; the second one pictures the heap before the first ad.
    std::vector<Testing::PlayStep> steps = {{"00-waiting", 0.5, {}, {}}, {"snowman-0-heap", 0.5, {}, {}}};
    // Each round adds four steps: press, release with the panel opening, watch the ad, close the
    // ad. The stage reached is noted at the end of the fourth.
    for (int ad = 1; ad <= 4; ++ad) {
        const std::string stage = std::to_string(ad);
        // A press and a release a few frames apart, as a finger taps the world.
        steps.push_back({"", 0.1, [] { PressSnowman(SDL_MOUSEBUTTONDOWN); }, {}});
        // The flag is overwritten in each round, so the check at the end speaks for the fourth
        // opening of the panel.
        steps.push_back({Engine::Text::Concat({"snowman-", stage, "a-panel"}), 1.2, [] { PressSnowman(SDL_MOUSEBUTTONUP); },
                         [&panelOpened] { panelOpened = Ondara::GameSceneManager::Instance->CheckSceneOpen(SnowmanManager::PANEL_NAME); }});
        steps.push_back({Engine::Text::Concat({"snowman-", stage, "b-video"}), 5.6, [] { Testing::TapPanel(SnowmanManager::PANEL_NAME, "SnowmanContent/WatchButton"); }, {}});
        // The last round gets 5.5 seconds instead of 3.5, because the chest's claim panel is read
        // at the end of it.
        steps.push_back({Engine::Text::Concat({"snowman-", stage, "c-built"}), ad < 4 ? 3.5 : 5.5,
                         [] { TapObject(Ondara::DesktopAdPanel::Instance->closeButton.Get()); },
                         [&stages] { stages.push_back(SnowmanManager::Instance->snowmanStageNum); }});
    }
    // Replaces the end hook that the loop gave to the fourth ad's last step, so it has to note the
    // stage itself; otherwise the list would stop at 3. It must come before further steps are
    // added, while back() is still that step.
    steps.back().end = [&] {
        stages.push_back(SnowmanManager::Instance->snowmanStageNum);
        chestShown = SnowmanManager::Instance->chestClaimPanel->activeInHierarchy();
        chestAmount = SnowmanManager::Instance->chestGemAmountText->text;
        gemsBefore = Ondara::AnimalCreator::Instance->diamondNum;
    };
    // The gems are read 4 seconds after the tap on the claim button and compared with the count
    // taken while the panel was open.
    steps.push_back({"snowman-5-claimed", 4,
                     [] { TapObject(SnowmanManager::Instance->claimButton->gameObject()); },
                     [&] { gemsAfter = Ondara::AnimalCreator::Instance->diamondNum; }});
    // One more press and release on the finished snowman, after the claim; nothing is checked
    // here, the step is kept as a picture.
    steps.push_back({"", 0.1, [] { PressSnowman(SDL_MOUSEBUTTONDOWN); }, {}});
    steps.push_back({"snowman-6-cheer", 0.6, [] { PressSnowman(SDL_MOUSEBUTTONUP); }, {}});
    steps.push_back({"06-end", 0.2, {}, {}});
    // The manager existing is not enough: the play waits until it also holds a placed snowman,
    // then 8 seconds more.
    const bool started = PlayWhenReady(play, shots, [] { return SnowmanManager::Instance != nullptr && static_cast<bool>(SnowmanManager::Instance->snowman); }, 8, steps);
    ASSERT_TRUE(started) << "the snowman was placed";
    EXPECT_TRUE(panelOpened) << "a tap on the snowman opens its panel";
    // The exact list shows that each ad raised the stage by one, with no stage skipped or
    // repeated.
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(chestShown);
    EXPECT_EQ(chestAmount, "100");
    EXPECT_NEAR(gemsAfter - gemsBefore, 100, 0.5);
}

// Halloween from a week ago: its badge slides into the column and opens the packs.
TEST(ChristmasGamesPlay, TheHalloweenBadgeCountsDownAndOpensThePacks) {
    Testing::TempDir data;
    SeedPlayer(data);
    std::ofstream(data.path() / "remote_config.json")
        << R"({"specialEventDates":{"Halloween":{"EventStartDate":"2026-10-20T00:00:00Z","EventEndDate":"2026-11-03T00:00:00Z",)"
        << R"("DiscountStartDate":"2026-10-20T00:00:00Z","DiscountEndDate":"2026-11-01T02:03:04Z"}}})";
    const std::filesystem::path shots = ShotsFolder();
    // From this midnight to the end of the discount it is 2 days, 2 hours, 3 minutes and 4
    // seconds, while the event itself ends on November 3, so the countdown shows which of the two
    // dates is used.
    Testing::ClockedGame play(data, shots, Engine::DateTime(2026, 10, 30, 0, 0, 0, Engine::DateTimeKind::UTC));
    const char* const BADGE = "EventBadgeColumn/HalloweenBadge/Badge";
    bool badgeShown = false, popupShown = false;
    std::string countdown;
    std::vector<Testing::PlayStep> steps = {
        {"00-waiting", 0.5, {}, {}},
        {"halloween-1-badge", 0.5, {}, [&] {
             badgeShown = Testing::HudRect(BADGE).w > 0;
             countdown = Ondara::SpecialEventManager::Instance->halloweenBadgeDisplay->badgeEndDateCounter->text;
         }},
        {"halloween-2-packs", 1, [&] { Testing::TapHudButton(BADGE); },
         [&] { popupShown = Ondara::SpecialEventManager::Instance->halloweenDisplay->gameObject()->activeInHierarchy(); }},
        {"06-end", 0.2, {}, {}},
    };
    ASSERT_TRUE(PlayWhenReady(play, shots, EventsReady, 4, steps));
    EXPECT_TRUE(badgeShown);
    // Only days and hours are compared. The 3 minutes and 4 seconds beyond them, 184 seconds, can
    // run off during the play before the hour would change, more than the 100 seconds allowed for
    // getting ready plus the settle time and steps.
    EXPECT_EQ(countdown.substr(0, 5), "2:02:") << countdown;
    EXPECT_TRUE(popupShown);
}

TEST(ChristmasGamesPlay, TheChristmasBadgeOpensTheDaysPacks) {
    Testing::TempDir data;
    SeedPlayer(data);
    WriteChristmasConfig(data);
    const std::filesystem::path shots = ShotsFolder();
    Testing::ClockedGame play(data, shots, Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    // The tap goes to the timer badge inside the Christmas badge, and the same path serves the tap
    // in the steps below.
    const char* const TIMER = "EventBadgeColumn/ChristmasBadge/ChristmasTimerBadge";
    bool trilogy = false;
    std::vector<Testing::PlayStep> steps = {
        {"00-waiting", 0.5, {}, {}},
        {"christmas-1-badges", 0.5, {}, {}},
        {"christmas-2-trilogy", 1, [&] { Testing::TapHudButton(TIMER); },
         [&] { trilogy = Ondara::SpecialEventManager::Instance->christmasBadgeDisplay->trilogyChristmasPackObject->activeInHierarchy(); }},
        {"06-end", 0.2, {}, {}},
    };
    // EventsReady says that the events are initialized, not that the badges have arrived; the 7.5
    // seconds, 112 script frames, leave time for that.
    ASSERT_TRUE(PlayWhenReady(play, shots, EventsReady, 7.5, steps));
    EXPECT_TRUE(trilogy) << "the first day offers the three packs together";
}

}  // namespace
