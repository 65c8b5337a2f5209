/*
 * Plays the leaderboard in the desktop host against a loopback backend filled with ranked
 * accounts. The steps sign in, open the panel, close the name prompt, scroll, pull to refresh,
 * change tabs and at last enter a name. Their callbacks copy what they see into locals of the
 * test, which are checked only after the game has shut down. The order matters: the prompt must be
 * closed before the list is dragged, and the list must be back at its top before the pull. Two
 * steps speed up game time and set it back when they end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Stats/StatsManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Network/Leaderboards/LifetimeLeaderboardController.h"
#include "Network/Leaderboards/PlanetLeaderboardController.h"
#include "Network/NetworkManager.h"
#include "PlaySteps.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TempDir.h"

namespace {

using Ondara::Panels::Leaderboard::Controller::LifetimeLeaderboardController;
using Ondara::Panels::Leaderboard::Controller::PlanetLeaderboardController;
using Testing::PlayStep;

// Sends the text as one SDL text input event, as if typed. The copy is cut to the event's fixed
// buffer, so only short texts arrive whole. The window id ties the event to the host's window.
void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    event.text.windowID = SDL_GetWindowID(Testing::HostWindow());
    SDL_PushEvent(&event);
}

Engine::ScreenRect ListRect() { return Testing::PanelRect("leaderboard", "LeaderboardContent/AllTimeBoard/List"); }

bool PromptOpen() { return Ondara::GameSceneManager::Instance->CheckSceneOpen("set_username"); }

// Counts the requests so far with exactly this method and path. Each comparison adds 0 or 1. The
// total never restarts, so callers compare two counts.
std::size_t Requests(const Testing::LoopbackBackend& backend, const std::string& method, const std::string& path) {
    std::size_t count = 0;
    for (const auto& request : backend.requests()) count += request.method == method && request.path == path;
    return count;
}

TEST(LeaderboardPlay, TheBoardsOpenFromTheHudPullToRefreshAndTheNameIsSetThroughThePrompt) {
    Testing::LoopbackBackend backend;
    // Done before the game is created, so the accounts are there at its first request.
    backend.WithState([](Testing::BackendState& state) { return state.AddRankedAccounts(150); });
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "leaderboard-play";
    std::filesystem::create_directories(shots);
    Testing::PlayedGame game(data, shots, backend.baseUrl());

    // promptOpenEarly starts as true, so the waiting check fails unless step 11 has really seen
    // the prompt closed.
    bool signedIn = false, panelOpen = false, promptAsked = false, promptClosed = false, refreshing = false, refreshEnded = false,
         promptOpenEarly = true, promptWaited = false;
    std::size_t rows = 0, pagesBeforePull = 0, pagesAfterPull = 0, planetRows = 0;
    std::string ownRank, ownName;
    // Presses at fromY and moves to toY in eight equal parts, without letting go. From 40 to 260
    // below the list's top, each move is 27.5. The caller sends the release, so a pull can be held
    // over the end of a step.
    const auto drag = [](float fromY, float toY) {
        const Engine::ScreenRect list = ListRect();
        const float x = list.x + list.w / 2;
        Testing::PushMouse(SDL_MOUSEBUTTONDOWN, x, fromY);
        for (int i = 1; i <= 8; ++i) Testing::PushMotion(x, fromY + (toY - fromY) * static_cast<float>(i) / 8);
    };
    std::vector<PlayStep> steps{
        {"01-policy", 3.5, {}, {}},
        {"02-accepted", 0.5, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 690); }, {}},
        // Game time runs five times as fast while the play waits for the first upload.
        {"03-colony", 6,
         [] {
             // Six seconds at this speed give 30 seconds of game time.
             Engine::Time::SetTimeScale(5);
             if (auto* tutorial = Ondara::Tasks::Tutorial::TutorialManager::Instance) tutorial->disableTutorial = true;
             // Set before the first upload, since the player's rank follows from this sum.
             Ondara::StatsManager::Instance->lifetimeEarnings = 5.2e10;
         },
         [&] {
             Engine::Time::SetTimeScale(1);
             signedIn = Ondara::Network::NetworkManager::Instance->IsDataLoaded;
         }},
        {"04-leaderboard", 7.0, [] { Testing::TapHudButton("BottomHud/BottomBar/LeaderboardButton"); },
         [&] {
             panelOpen = Ondara::GameSceneManager::Instance->CheckSceneOpen("leaderboard");
             promptAsked = PromptOpen();
             rows = LifetimeLeaderboardController::Instance->panelData.size();
             ownRank = LifetimeLeaderboardController::Instance->playerColumnDisplay->rankingText->text;
         }},
        {"05-prompt-closed", 1.0, [] { Testing::TapPanel("set_username", "UsernameContent/CloseButton"); },
         [&] { promptClosed = !PromptOpen(); }},
        {"06-scrolled", 1.5,
         [&] {
             const Engine::ScreenRect list = ListRect();
             // Dragging upwards moves the list towards its later rows.
             drag(list.y + list.h - 40, list.y + 60);
             Testing::PushMouse(SDL_MOUSEBUTTONUP, list.x + list.w / 2, list.y + 60);
         },
         {}},
        {"07-back-to-top", 2.0,
         [&] {
             const Engine::ScreenRect list = ListRect();
             // The same way in reverse, so that the pull in the next step starts from the top of
             // the list.
             drag(list.y + 60, list.y + list.h - 40);
             Testing::PushMouse(SDL_MOUSEBUTTONUP, list.x + list.w / 2, list.y + list.h - 40);
         },
         {}},
        {"08-pulling", 0.3,
         [&] {
             // Counted before the drag, so a load that the pull causes can only show in the later
             // count.
             pagesBeforePull = Requests(backend, "GET", "/leaderboard/lifetime");
             const Engine::ScreenRect list = ListRect();
             drag(list.y + 40, list.y + 260);
         },
         {}},
        {"09-refreshing", 0.3, [] {
             const Engine::ScreenRect list = ListRect();
             // Lets go where the drag of the step before ended. The refresh must be running
             // shortly after this.
             Testing::PushMouse(SDL_MOUSEBUTTONUP, list.x + list.w / 2, list.y + 260);
         }, [&] { refreshing = LifetimeLeaderboardController::Instance->uiRefreshControl->isRefreshing(); }},
        {"10-refreshed", 1.5, {}, [&] {
             pagesAfterPull = Requests(backend, "GET", "/leaderboard/lifetime");
             refreshEnded = !LifetimeLeaderboardController::Instance->uiRefreshControl->isRefreshing();
         }},
        {"11-planet", 2.0, [] { Testing::TapPanel("leaderboard", "LeaderboardContent/PlanetTab"); },
         [&] {
             planetRows = PlanetLeaderboardController::Instance->panelData.size();
             // The steps since the prompt was closed add up to 8.6 seconds, well below the 20 it
             // waits, so it must still be closed.
             promptOpenEarly = PromptOpen();
         }},
        {"12-prompt-again", 3.6, [] { Engine::Time::SetTimeScale(5); }, [&] {
             // The step gave 3.6 times 5, or 18 seconds of game time. With the 8.6 before it that
             // makes 26.6, past the 20 second wait.
             Engine::Time::SetTimeScale(1);
             promptWaited = !promptOpenEarly;
             // Keeps the first answer too, so the flag is true only if the prompt came up both
             // times.
             promptAsked = promptAsked && PromptOpen();
         }},
        {"13-typing", 0.5,
         [] {
             // The field is tapped one step before the text is sent, so that it has the input by
             // then.
             Testing::TapPanel("set_username", "UsernameContent/NameField");
         },
         {}},
        {"14-typed", 0.5, [] { PushText("Orion_7"); }, {}},
        {"15-named", 2.5, [] { Testing::TapPanel("set_username", "UsernameContent/ConfirmButton"); },
         [&] { ownName = PlanetLeaderboardController::Instance->playerColumnDisplay->playerNameText->text; }},
        {"16-last", 0.1, {}, {}},
    };
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);
    Engine::Log::CloseFile();

    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(panelOpen);
    EXPECT_TRUE(promptAsked) << "asked at once, and again 20 s after it was closed";
    EXPECT_TRUE(promptClosed);
    EXPECT_TRUE(promptWaited) << "a closed prompt waits 20 s, also across the tabs";
    // Fewer than the 150 accounts on the backend, so the board holds only part of them.
    EXPECT_EQ(rows, 100u);
    EXPECT_EQ(ownRank, "51");
    EXPECT_TRUE(refreshing);
    EXPECT_TRUE(refreshEnded);
    // The pull loads the board (the 20 s refresh may fall in the same moment).
    EXPECT_GE(pagesAfterPull, pagesBeforePull + 1);
    EXPECT_EQ(planetRows, 39u);
    EXPECT_EQ(ownName, "Orion_7");
    for (const char* name : {"04-leaderboard.png", "06-scrolled.png", "08-pulling.png", "11-planet.png", "14-typed.png", "15-named.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
    }
}

}  // namespace
