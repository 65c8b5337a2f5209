/*
 * Plays one boost through two sessions of the whole game: bought with gems, activated, watched on
 * the HUD, then looked at again after a restart. Play builds a game on the data folder and clock
 * it is handed, runs a list of timed steps and shuts the game down, so the second session knows of
 * the first through that folder and the advanced clock. The step hooks tap buttons or copy state
 * into the test's locals, because the game is local to Play and the checks run after it has
 * returned.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/MainUIController.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "PlaySteps.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/TempDir.h"

namespace {

using Ondara::Boosts::BoostManager;
using Testing::PlayStep;

using Testing::FindShown;

// Looked up again for each tap, as the panel belongs to a scene that is opened during the play.
// Null stands for an unknown scene as well as for one without a panel object.
Engine::Transform* BoostsPanel() {
    const auto scene = Ondara::GameSceneManager::Instance->GetScene("boosts");
    return scene != nullptr && scene->panelObject ? scene->panelObject->transform() : nullptr;
}

// A button of a visible row of the boost list.
void TapRowButton(const std::string& row, const std::string& button) {
    Engine::Transform* cell = FindShown(BoostsPanel(), row);
    // A failed ASSERT ends this helper, not the test: the failure is recorded, the tap is skipped
    // and control goes back to the step that called it.
    ASSERT_NE(cell, nullptr) << row;
    Engine::Transform* part = FindShown(cell, button);
    ASSERT_NE(part, nullptr) << row << "/" << button;
    Testing::Tap(Engine::RectTransform::Of(part->gameObject())->screenRect());
}

// The strip's first view's time, or empty.
std::string StripTime() {
    const Ondara::MainUIController* frame = Ondara::MainUIController::Instance;
    Engine::Transform* strip = frame != nullptr && frame->hudUi ? frame->hudUi->transform()->Find("ActiveBoosts") : nullptr;
    // A missing frame, a missing strip and a strip without children all give an empty string. The
    // test's substr(0, 3) accepts that without throwing, so an absent strip shows up as a failed
    // comparison.
    if (strip == nullptr || strip->childCount() == 0) return {};
    Engine::Transform* time = FindShown(strip->GetChild(0), "Time");
    return time != nullptr ? time->gameObject()->GetComponent<Engine::UIText>()->text : std::string();
}

// Gives -1 while the manager is missing or not initialized, which lies below the ranges checked in
// the test, so a boost that was not loaded fails the lower bound.
double DrillLeft() {
    const BoostManager* manager = BoostManager::Instance;
    if (manager == nullptr || !manager->Initialized) return -1;
    return manager->GetRemainingBoostTime(manager->GetBoostByName("Drill Coating")).TotalSeconds();
}

void Play(const Testing::TempDir& data, Engine::ManualClockSource& clock, const std::filesystem::path& shots,
          std::vector<PlayStep> steps) {
    Testing::PlayedGame game(data, shots);
    // The runtime is given the clock's address, so the clock must outlive the game. The test owns
    // it and passes the same one to both sessions.
    game.app.runtime().SetClockSource(&clock);
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);
}

void LongPastTheTutorial() {
    if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
}

TEST(BoostsPlay, ADrillCoatingBoughtAndActivatedCountsDownOnTheHudAndResumesAfterARestart) {
    Testing::TempDir data;
    Engine::ManualClockSource clock(Engine::DateTime(2026, 12, 18, 20, 0, 0, Engine::DateTimeKind::UTC));
    const std::filesystem::path shots = std::filesystem::current_path() / "boosts-play";
    std::filesystem::create_directories(shots);

    bool panelOpen = false;
    int owned = 0;
    double gemsAfterBuying = 0;
    double leftAfterActivating = 0;
    std::string stripFirst, stripLater;
    // A row holds a name, the seconds it lasts, a hook for its start and a hook for its end; {}
    // means no hook.
    Play(data, clock, shots,
         {
             {"01-policy", 3.5, {}, {}},
             {"02-accepted", 0.5, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
             {"03-colony", 6.5,
              [] {
                  LongPastTheTutorial();
                  // A known balance makes the price checkable: 500 gems before and 475 after mean
                  // that 25 were paid.
                  Ondara::AnimalCreator::Instance->diamondNum = 500;
              },
              {}},
             {"04-boost-panel", 1.0, [] { Testing::TapHudButton("BottomHud/BottomBar/BoostsButton"); },
              [&] { panelOpen = Ondara::GameSceneManager::Instance->CheckSceneOpen("boosts"); }},
             {"05-bought", 0.8, [] { TapRowButton("Boost Cell 1", "BuyButton"); },
              [&] {
                  const BoostManager* manager = BoostManager::Instance;
                  for (const auto& [boost, count] : manager->OwnedBoosts) owned += boost->Name == "Drill Coating" ? count : 0;
                  gemsAfterBuying = Ondara::AnimalCreator::Instance->diamondNum;
              }},
             {"06-activated", 0.8, [] { TapRowButton("Boost Cell 1", "ActivateButton"); }, [&] { leftAfterActivating = DrillLeft(); }},
             {"07-hud-strip", 1.2, [] { TapRowButton("BoostsContent", "CloseButton"); }, [&] { stripFirst = StripTime(); }},
             {"08-hud-strip-later", 5.0, {}, [&] { stripLater = StripTime(); }},
             {"09-last", 0.1, {}, {}},
         });
    EXPECT_TRUE(panelOpen);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(gemsAfterBuying, 475);
    EXPECT_GE(leftAfterActivating, 1798);
    // The boost runs for half an hour, 1800 seconds; the two seconds below that leave room for the
    // 0.8 second step in which it is activated.
    EXPECT_LE(leftAfterActivating, 1800);
    EXPECT_EQ(stripFirst.substr(0, 3), "29:");
    EXPECT_NE(stripLater, stripFirst) << "the strip counts down";

    // Two minutes with the game closed.
    Engine::Log::CloseFile();
    // No game exists at this point, so these 120 seconds can reach the boost only through what the
    // first session stored.
    clock.Advance(Engine::TimeSpan::FromSeconds(120));
    double resumed = 0;
    std::string stripResumed;
    Play(data, clock, shots,
         {
             {"10-restarted", 9.0, [] { LongPastTheTutorial(); }, [&] {
                  resumed = DrillLeft();
                  stripResumed = StripTime();
              }},
             {"11-last", 0.1, {}, {}},
         });
    EXPECT_GE(resumed, 1670);
    // 1800 seconds less the 120 closed ones give the upper bound of 1680; the ten seconds below it
    // allow for time that ran during play.
    EXPECT_LE(resumed, 1680);
    // 1670 to 1679 seconds read as 27:50 to 27:59, hence the minute expected here.
    EXPECT_EQ(stripResumed.substr(0, 3), "27:");
    Engine::Log::CloseFile();
    for (const char* name : {"04-boost-panel.png", "06-activated.png", "07-hud-strip.png", "10-restarted.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
