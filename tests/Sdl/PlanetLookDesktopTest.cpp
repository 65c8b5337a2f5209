/*
 * Plays a fresh game on the desktop host and checks that two colony objects take their colours
 * from the first planet's data. The colours are copied out while the game runs and compared after
 * shutdown, so the checks touch no scene object. The three drags serve the screenshots only.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Engine/Platform/Log.h"
#include "Engine/World/MeshRenderer.h"
#include "PlaySteps.h"
#include "support/TempDir.h"

namespace {

using Testing::PlayStep;

// A drag across the world in three parts: press, move, release.
void AddDrag(std::vector<PlayStep>& steps, const std::string& name, float fromX, float toX, float y) {
    // Each closure copies the coordinates, since it runs from RunPlay long after AddDrag has
    // returned.
    steps.push_back({name + "-press", 0.1, [=] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, fromX, y); }, {}});
    steps.push_back({name + "-move", 0.1, [=] {
                         // Six even motions, the last exactly at toX: from 120 to 470 they land at
                         // about 178, 237, 295, 353, 412 and 470.
                         for (int i = 1; i <= 6; ++i) Testing::PushMotion(fromX + (toX - fromX) * static_cast<float>(i) / 6, y);
                     }, {}});
    steps.push_back({name, 1.2, [=] { Testing::PushMouse(SDL_MOUSEBUTTONUP, toX, y); }, {}});
}

// The planet's look on the colony as a player pans to it: the garage's drive
// in the planet's road colour, the crane's load in its mineral.
TEST(PlanetLookDesktop, TheGaragesDriveAndTheCranesLoadWearThePlanetsColours) {
    Testing::TempDir data;
    const std::filesystem::path shots = std::filesystem::current_path() / "planet-look-desktop";
    std::filesystem::create_directories(shots);
    Testing::PlayedGame game(data, shots);

    Engine::Color32 drive{}, road{}, gem{}, mineral{};
    std::vector<PlayStep> steps = {
        {"01-policy", 3.5, {}, {}},
        {"02-accepted", 1.0, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 270, 690); Testing::PushMouse(SDL_MOUSEBUTTONUP, 270, 690); },
         [&] {
             // Read at the end of the step, a second of game time after the tap, when the colony's
             // objects are there to be found.
             const auto* story = Ondara::StoryManager::Instance;
             const auto& planet = Ondara::Planets::PlanetDataController::Instance->planets[0];
             drive = story->garageObj->transform()->Find("Drive")->gameObject()->GetComponent<Engine::MeshRenderer>()->material->color;
             gem = story->craneGems.front()->GetComponent<Engine::MeshRenderer>()->material->color;
             road = planet.roadColor.ToColor32();
             mineral = planet.mineralMaterial->color;
         }},
    };
    AddDrag(steps, "03-garage", 120, 470, 520);
    AddDrag(steps, "04-back", 470, 120, 520);
    AddDrag(steps, "05-crane", 470, 40, 520);
    // RunPlay takes no screenshot of the last step, so this empty one makes sure 05-crane gets its
    // own.
    steps.push_back({"06-last", 0.1, {}, {}});
    ASSERT_EQ(Testing::RunPlay(game.host, game.source, Testing::PlayedGame::GAME_FRAMES_PER_DRAWN_FRAME, steps, shots), 0);
    game.app.Shutdown(true);

    EXPECT_EQ(drive, road);
    EXPECT_EQ(gem, mineral);
    Engine::Log::CloseFile();
    EXPECT_TRUE(std::filesystem::exists(shots / "05-crane.png"));
}

}  // namespace
