/*
 * Plays two days of the daily reward through the desktop host on a scripted frame source. A play
 * step may act at its start, by a tap or a change of the clock, and read the game at its end into
 * locals of the test. The checks compare those locals once the whole play is over. The steps build
 * on one another: the notice must be open before the collect button is tapped, and the clock must
 * pass the wait before the second tap.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "GameSceneSetup.h"
#include "Interface/Hud/WarningNotif.h"
#include "LiveOps/Rewards/DailyRewardNotifView.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TestEngine.h"

namespace {

using Ondara::Shop::DailyRewards::DailyRewardsManager;

// Both the scripted source and RunPlay are given this number, so change it here and the two stay
// in agreement.
constexpr int FRAMES_PER_DRAWN_FRAME = 4;
constexpr const char* NOTICE = "dailyrewardinfo";

// Gives the text of a notice part only while the player could see it. A missing part, a part
// without a UIText and an inactive part all give an empty string, so a hidden label fails the text
// checks below instead of passing on its stale text.
std::string Shown(const std::string& path) {
    Engine::Transform* part = Testing::PanelPart(NOTICE, path);
    auto* text = part != nullptr ? part->gameObject()->GetComponent<Engine::UIText>() : nullptr;
    return text != nullptr && part->gameObject()->activeInHierarchy() ? text->text : std::string();
}

// The daily-reward badge comes to the rail; a tap opens the notice with the
// month's strip and calendar; collecting slides the strip and hands out day
// 1's gems, the button then counts down; a day later the strip stands on day
// 2, the button is ready again and the reward is collected too.
TEST(DailyRewardsPlay, TheRailNoticeCollectsTodaysRewardAndTheStripSlidesOn) {
    Testing::TestEngine engine;
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    const std::filesystem::path shots = std::filesystem::current_path() / "dailyrewards-play";
    std::filesystem::create_directories(shots);
    Testing::SteppedTimer timer;
    Testing::ScriptedSource source(engine.runtime(), FRAMES_PER_DRAWN_FRAME);
    Engine::Sdl::DesktopHost host(source, Testing::PhoneWindow(timer));

    // Read after the scene is built and kept for the whole play, so both gem counts come from the
    // same wallet.
    auto* wallet = Ondara::AnimalCreator::Instance;
    bool badge = false;
    bool noticeOpen = false;
    std::string firstToday;
    std::string firstButton;
    double gemsBefore = 0;
    double gemsAfter = 0;
    std::string countdown;
    bool buttonLocked = false;
    // Starts as true, the opposite of what is expected, so only a real reading at the end of step
    // 04 can make the check pass.
    bool badgeAfter = true;
    std::string secondToday;
    bool secondButtonReady = false;
    int collections = 0;

    // The lambdas hold the locals above by reference, so the steps must run before the test body
    // returns.
    std::vector<Testing::PlayStep> steps = {
        {"00-colony", 5.5, [&] {
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
         },
         {}},
        // What the scene start does once the tutorial is over.
        {"01-badge-on-rail", 1.5, [&] { Ondara::WarningNotif::Instance->DailyRewardWarningOpen(); },
         [&] { badge = Ondara::NotifManager::Instance->NotifChecker("dailyrewardwarning"); }},
        {"02-notice", 2, [&] { Testing::TapHudButton("NotificationRail/dailyrewardwarning"); },
         [&] {
             noticeOpen = Ondara::GameSceneManager::Instance->CheckSceneOpen(NOTICE);
             firstToday = Shown("DailyRewardContent/Slot1Day");
             firstButton = Shown("DailyRewardContent/CollectButton/Label");
             // Taken before the collect tap of the next step; otherwise the difference would miss
             // the gems.
             gemsBefore = wallet->diamondNum;
         }},
        {"03-sliding", 0.5, [&] { Testing::TapPanel(NOTICE, "DailyRewardContent/CollectButton"); }, {}},
        {"04-collected", 2, [&] { engine.clock().Advance(Engine::TimeSpan(0, 0, 1)); },
         [&] {
             gemsAfter = wallet->diamondNum;
             // This step moved the clock on by one second, so a wait of 24 hours reads 23:59:59.
             countdown = Shown("DailyRewardContent/CollectButton/Countdown");
             auto* button = Testing::PanelPart(NOTICE, "DailyRewardContent/CollectButton")->gameObject()->GetComponent<Engine::Button>();
             buttonLocked = !button->interactable();
             badgeAfter = Ondara::NotifManager::Instance->NotifChecker("dailyrewardwarning");
         }},
        {"05-next-day", 2.5, [&] { engine.clock().Advance(Engine::TimeSpan(24, 0, 5)); },
         [&] {
             // With 23:59:59 left, the move of 24:00:05 ends the wait with six seconds to spare.
             secondToday = Shown("DailyRewardContent/Slot1Day");
             secondButtonReady = Testing::PanelPart(NOTICE, "DailyRewardContent/CollectButton")->gameObject()->GetComponent<Engine::Button>()->interactable();
         }},
        {"06-second-sliding", 0.5, [&] { Testing::TapPanel(NOTICE, "DailyRewardContent/CollectButton"); }, {}},
        {"07-second-collected", 2, {},
         [&] {
             // The id counts from zero: after the second collection it is 1, which makes 2
             // collections.
             collections = DailyRewardsManager::Instance->lastCollectedDailyRewardId + 1;
         }},
        {"08-end", 0.1, {}, {}},
    };
    // A failed play ends the test here, before the starting values of the locals are compared as
    // if they were readings.
    ASSERT_EQ(Testing::RunPlay(host, source, FRAMES_PER_DRAWN_FRAME, steps, shots), 0);

    EXPECT_TRUE(badge) << "a fresh game has a reward waiting";
    EXPECT_TRUE(noticeOpen) << "the badge opens the notice";
    // Looks for the day's digit alone, so the words around it are free to change; a failure prints
    // the whole label.
    EXPECT_NE(firstToday.find('1'), std::string::npos) << firstToday;
    EXPECT_FALSE(firstButton.empty());
    EXPECT_DOUBLE_EQ(gemsAfter - gemsBefore, 10) << "day 1 of the calendar";
    EXPECT_NE(countdown.find("23:59:59"), std::string::npos) << countdown;
    EXPECT_TRUE(buttonLocked);
    EXPECT_FALSE(badgeAfter);
    EXPECT_NE(secondToday.find('2'), std::string::npos) << secondToday;
    EXPECT_TRUE(secondButtonReady) << "the next day's reward is ready";
    EXPECT_EQ(collections, 2);
}

}  // namespace
