/*
 * Plays the whole game with a set date and checks what the Christmas event puts on screen, and
 * that nothing shows when no dates are given. A short earlier session seeds the player in a
 * temporary folder, and a second app then starts on that folder. Its script is called with the
 * frame number, waits until the event manager is ready, and then looks, taps and asks for
 * screenshots at fixed moments. The findings go into local variables, which are checked after the
 * game has shut down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "App/GameApp.h"
#include "Economy/Planets/StoryManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "World/Seasonal/SeasonalDecorations.h"
#include "support/TempDir.h"

namespace {

using Ondara::GameSceneManager;
using Ondara::SpecialEventManager;
using Ondara::Storage::LocalData;

constexpr double FRAME_SECONDS = 1.0 / 15;  // four game frames a drawn frame

// The remote configuration of a desktop build: Christmas from a week ago, its discount open.
void WriteChristmasDates(const Testing::TempDir& data) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game that reads it is built. The discount closes long before the event itself, which runs to
    // 8 January.
    std::ofstream(data.path() / "remote_config.json")
        << R"({"specialEventDates":{"Christmas":{"EventStartDate":"2026-12-10T00:00:00Z","EventEndDate":"2027-01-08T00:00:00Z",)"
        << R"("DiscountStartDate":"2026-12-10T00:00:00Z","DiscountEndDate":"2026-12-24T00:00:00+01:00"}}})";
}

// A player past the tutorial who owns the turret and the advanced solar
// panel, from an earlier session of the game.
void SeedPlayer(const Testing::TempDir& data) {
    // This app has to end before ClockedGame opens the same folder, since what it stores is what
    // the played session starts from. Owning both products matters: it makes the skin bundle the
    // one on offer.
    Ondara::App::GameApp app({true, 0, data.path().string(), ""});
    app.runtime().Step(Ondara::App::GameApp::FRAME_SECONDS);
    auto* store = Ondara::Storage::LocalDatabase::Instance;
    ASSERT_NE(store, nullptr);
    store->Set(LocalData::Policy, 1);
    store->Set(LocalData::TutorialIndex, 11);
    store->Set(LocalData::TurretIap, 1);
    store->Set(LocalData::AdvancedSilo, 5);
    app.Shutdown();
    Engine::Log::CloseFile();
}

// Looks at the decoration of the planet the player is on, or of planet 0 without a story manager.
// A missing world, a planet past the end of the list and an empty entry all count as not shown.
bool SantaShown() {
    const Ondara::SeasonalDecorations* world = Ondara::SeasonalDecorations::Instance;
    const int planet = Ondara::StoryManager::Instance != nullptr ? Ondara::StoryManager::Instance->mapIndex : 0;
    if (world == nullptr) return false;
    const auto objects = world->MapObjectsOf("Christmas");
    return planet < static_cast<int>(objects.size()) && objects[static_cast<std::size_t>(planet)] &&
           objects[static_cast<std::size_t>(planet)]->activeInHierarchy();
}

// The path starts below the HUD's root. Null means no main UI, no HUD or no such object, and
// HudShown reads it as not shown.
Engine::GameObject* HudObject(const std::string& path) {
    const Ondara::MainUIController* frame = Ondara::MainUIController::Instance;
    Engine::Transform* found = frame != nullptr && frame->hudUi ? frame->hudUi->transform()->Find(path) : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

bool HudShown(const std::string& path) {
    const Engine::GameObject* object = HudObject(path);
    return object != nullptr && object->activeInHierarchy();
}

std::filesystem::path ShotsFolder() {
    const std::filesystem::path shots = std::filesystem::current_path() / "events-play";
    std::filesystem::create_directories(shots);
    return shots;
}

// These badges take turns: the timer follows the notice, and the small badge follows the big one
// after its first tap.
const char* const NOTICE = "EventBadgeColumn/ChristmasBadge/ChristmasNotifyBadge";
const char* const TIMER = "EventBadgeColumn/ChristmasBadge/ChristmasTimerBadge";
const char* const BIG_BADGE = "EventBadgeColumn/DiscountBadge/BigBadge";
const char* const SMALL_BADGE = "EventBadgeColumn/DiscountBadge/SmallBadge";

TEST(EventsPlay, ChristmasDressesTheColonySlidesItsBadgesInAndTheBadgeOpensTheChosenPack) {
    Testing::TempDir data;
    SeedPlayer(data);
    WriteChristmasDates(data);
    const std::filesystem::path shots = ShotsFolder();
    Testing::ClockedGame play(data, shots, Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));

    // Stays -1 until the event manager is ready, so the moments below do not depend on how long
    // loading takes.
    int start = -1;
    bool santa = false, noticeIn = false, noticeOnScreen = false, timerIn = false, bigBadge = false, panelOpen = false,
         smallBadge = false, bigGone = false;
    std::string chosen, stored, expiry;
    play.source.script = [&](int frame) {
        if (start < 0) {
            if (Ondara::SceneHelper::IsGameScene() && SpecialEventManager::Instance != nullptr && SpecialEventManager::Instance->isInitialize) start = frame;
            // Gives up after 900 drawn frames, 60 seconds at 15 a second. A manager that never
            // starts then fails ASSERT_GE below instead of keeping the run going forever.
            if (frame > 900) play.source.done = true;
            return;
        }
        const double at = (frame - start) * FRAME_SECONDS;
        const int step = frame - start;
        if (step == static_cast<int>(1.4 / FRAME_SECONDS)) {
            noticeIn = HudShown(NOTICE);
            // An active badge may still be outside the screen, so its rectangle counts too: x =
            // -40 with a width of 200 ends at 160 and passes, while x = -200 fails.
            const Engine::ScreenRect rect = Engine::RectTransform::Of(HudObject(NOTICE))->screenRect();
            // Its left end tucks under the screen's edge once it settles.
            noticeOnScreen = rect.x > -60 && rect.x + rect.w > 150;
            play.host.RequestScreenshot(shots / "01-christmas-notice.png");
        }
        // Seconds are cut to a whole drawn frame, and the equality picks that one frame: 7.5 s
        // gives 112.5, so 112. The big badge is read here, before the tap on frame 115 that leads
        // to its replacement.
        if (step == static_cast<int>(7.5 / FRAME_SECONDS)) {
            santa = SantaShown();
            timerIn = HudShown(TIMER) && !HudShown(NOTICE);
            bigBadge = HudShown(BIG_BADGE);
            play.host.RequestScreenshot(shots / "02-christmas-column.png");
        }
        if (step == static_cast<int>(7.7 / FRAME_SECONDS)) Testing::TapHudButton(BIG_BADGE);
        if (step == static_cast<int>(8.9 / FRAME_SECONDS)) {
            panelOpen = GameSceneManager::Instance->CheckSceneOpen("Christmas discount scene");
            const Ondara::SpecialEvent* christmas = SpecialEventManager::Instance->GetEvent("Christmas");
            // Without a chosen discount both strings stay empty and the comparisons at the end
            // fail.
            if (const auto* discount = christmas->ChosenDiscount()) {
                chosen = discount->specialItemStoreKey;
                expiry = discount->discountExpireText ? discount->discountExpireText->text : "";
            }
            play.host.RequestScreenshot(shots / "03-discount-panel.png");
        }
        if (step == static_cast<int>(9.1 / FRAME_SECONDS)) Testing::TapPanel("Christmas discount scene", "DiscountContent/CloseButton");
        if (step == static_cast<int>(11.5 / FRAME_SECONDS)) {
            bigGone = !HudShown(BIG_BADGE);
            smallBadge = HudShown(SMALL_BADGE);
            auto* store = Ondara::Storage::LocalDatabase::Instance;
            // Read back from the database under the event's own key, which shows that the choice
            // was saved as well as displayed.
            stored = store->GetString(SpecialEventManager::Instance->GetEvent("Christmas")->ChosenDiscountPref());
            play.host.RequestScreenshot(shots / "04-small-badge.png");
        }
        // First true on frame 176 (11.73 s), four frames after the last screenshot is requested on
        // frame 172.
        if (at > 11.7) play.source.done = true;
    };
    ASSERT_EQ(play.host.Run(), 0);
    play.app.Shutdown(true);
    Engine::Log::CloseFile();
    ASSERT_GE(start, 0) << "the event manager started";
    EXPECT_TRUE(noticeIn);
    EXPECT_TRUE(noticeOnScreen) << "the notice slid onto the screen";
    EXPECT_TRUE(santa) << "the colony is dressed";
    EXPECT_TRUE(timerIn);
    EXPECT_TRUE(bigBadge) << "the owner of both products is offered the skin bundle";
    EXPECT_TRUE(panelOpen);
    EXPECT_EQ(chosen, "christmasskinbundle");
    // Midnight at +01:00 is 23:00 UTC on the day before, 5 days and 3 hours after 20:00 on the
    // 18th. Just the first 16 characters are compared, so whatever follows the hours does not
    // matter.
    EXPECT_EQ(expiry.substr(0, 16), "Expires in 5d 3h") << "to 23:00 UTC on the 23rd";
    EXPECT_TRUE(bigGone);
    EXPECT_TRUE(smallBadge) << "after the first tap the small badge";
    EXPECT_EQ(stored, "christmasskinbundle");
}

// The player and the day are the same as above, but WriteChristmasDates is not called, so the
// folder holds no event dates.
TEST(EventsPlay, OutOfSeasonTheColumnStaysEmpty) {
    Testing::TempDir data;
    SeedPlayer(data);
    const std::filesystem::path shots = ShotsFolder();
    Testing::ClockedGame play(data, shots, Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    int start = -1;
    // Both start with the wrong answer, so a check that never ran fails the test.
    bool anyBadge = true, santa = true;
    play.source.script = [&](int frame) {
        if (start < 0) {
            if (Ondara::SceneHelper::IsGameScene() && SpecialEventManager::Instance != nullptr && SpecialEventManager::Instance->isInitialize) start = frame;
            if (frame > 900) play.source.done = true;
            return;
        }
        // The same moment at which the first test finds the timer, the big badge and the
        // decoration in place.
        if (frame - start == static_cast<int>(7.5 / FRAME_SECONDS)) {
            anyBadge = HudShown(NOTICE) || HudShown(TIMER) || HudShown(BIG_BADGE) || HudShown(SMALL_BADGE);
            santa = SantaShown();
            play.host.RequestScreenshot(shots / "05-no-event.png");
        }
        if (frame - start > static_cast<int>(7.7 / FRAME_SECONDS)) play.source.done = true;
    };
    ASSERT_EQ(play.host.Run(), 0);
    play.app.Shutdown(true);
    Engine::Log::CloseFile();
    ASSERT_GE(start, 0) << "offline the manager starts after the remote dates' wait";
    EXPECT_FALSE(anyBadge);
    EXPECT_FALSE(santa);
}

}  // namespace
