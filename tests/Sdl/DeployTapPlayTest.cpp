/*
 * Starts the whole game, accepts the policy and clicks the deploy button three times, reading the
 * number of astronauts in the rocket before the first click and after the last. Both numbers are
 * kept outside the game's scope, because they are compared after the game is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "PlaySteps.h"
#include "support/TempDir.h"

namespace {

using namespace Testing;

// A mouse click is down and up within one frame, before the economy's frame
// serves the press: each click still sends its astronaut, as a tap on a phone.
TEST(DeployTapPlay, EachQuickClickOnTheDeployButtonSendsAnAstronaut) {
    TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "deploy-tap-play";
    std::filesystem::create_directories(shots);
    constexpr int CLICKS = 3;
    double aboardBefore = 0;
    double aboardAfter = 0;
    {
        PlayedGame game(data, shots);
        const auto click = [] { TapHudButton("BottomHud/BottomBar/SmallDeployButton"); };
        std::vector<PlayStep> steps = {
            {"01-policy", 2.5, {}, {}},
            {"02-accepted", 1.5, [] { Tap({270, 690, 1, 1}); },
             [&aboardBefore] { aboardBefore = Ondara::AnimalCreator::Instance->astronautInRocket; }},
        };
        // Names the steps 03-clicked-1 to 03-clicked-3, each with its own 1.2 seconds.
        for (int i = 0; i < CLICKS; ++i) steps.push_back({"03-clicked-" + std::to_string(i + 1), 1.2, click, {}});
        // Must stand before the next push, while the last click is still the back of the list.
        steps.back().end = [&aboardAfter] { aboardAfter = Ondara::AnimalCreator::Instance->astronautInRocket; };
        steps.push_back({"04-walking", 0.5, {}, {}});
        ASSERT_EQ(RunPlay(game.host, game.source, PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
        game.app.Shutdown(true);
    }
    Engine::Log::CloseFile();
    EXPECT_EQ(aboardBefore - aboardAfter, CLICKS) << "one astronaut left the rocket per click";
    // The 3 in the name is the last click, so it has to follow CLICKS.
    EXPECT_TRUE(std::filesystem::exists(shots / "03-clicked-3.png"));
}

}  // namespace
