/*
 * Plays three visual effects on the built game scene: the arrival clouds, the smoke of a raised
 * lab stage and the lights of the solar field. The stored values are written before the scene is
 * built, and the level change comes from a step during the play. Flags read at the ends of the
 * steps show that the animations ran, while the smoke is judged by the picture files it leaves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Economy/KeyStore.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/DesktopHost.h"
#include "Engine/World/Camera.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "GameSceneSetup.h"
#include "PlaySteps.h"
#include "ScriptedSource.h"
#include "SteppedTimer.h"
#include "World/Cameras/Transition.h"
#include "World/Construction/ConstructionAnimation.h"
#include "support/TestEngine.h"

namespace {

using Ondara::Storage::LocalData;

// A test build arrives on a new planet: the clouds close over the colony and
// open again; the lab's next stage is raised and its smoke filmed frame by
// frame; a drag up to the solar field shows its lights at work.
TEST(EffectsPlay, ArrivalThroughTheCloudsTheFilmedSmokeAndTheSolarLights) {
    ::setenv("TEST_BUILD", "true", 1);
    Testing::TestEngine engine;
    auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    // Stored before the scene is built, so that whatever reads it while starting finds the value.
    store->Set(LocalData::SceneRocket, 1);
    ASSERT_TRUE(Testing::BuildGameSceneWithTexts(engine));
    ::unsetenv("TEST_BUILD");

    const std::filesystem::path shots = std::filesystem::current_path() / "effects-play";
    // Pictures of an earlier run would satisfy the file checks at the end, so the folder starts
    // out empty.
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    Testing::SteppedTimer timer;
    Engine::Sdl::DesktopHost::Options options = Testing::PhoneWindow(timer);
    // The film's frames are looked for in this folder too, beside the pictures of the steps.
    options.screenshotFolder = shots;
    // The 2 is the same count that RunPlay is given below; change both together.
    Testing::ScriptedSource source(engine.runtime(), 2);
    Engine::Sdl::DesktopHost host(source, options);

    const Ondara::Transition* clouds = Engine::Camera::main()->GetComponentInChildren<Ondara::Transition>();
    ASSERT_NE(clouds, nullptr);
    bool covered = false;
    bool cleared = false;
    bool labRaised = false;
    // The clouds are read twice, running after 1.2 seconds and at rest 5 seconds later. The drag
    // moves in three pulls of 160 pixels, from 760 to 280, and is released where it ended.
    std::vector<Testing::PlayStep> steps = {
        {"71-arrival-clouds", 1.2, {}, [&] { covered = clouds->animationIsRunning; }},
        {"72-clouds-cleared", 5, {}, [&] { cleared = !clouds->animationIsRunning; }},
        {"73-lab-stage", 1.5, [] { Ondara::KeyStore().Set(LocalData::ResearchBuildingLevel, 1); },
         [&] { labRaised = Ondara::ConstructionAnimation::Instance->AnimationIsRunning; }},
        {"74-lab-smoke", 3, {}, {}},
        {"75-drag", 0.05, [] { Testing::PushMouse(SDL_MOUSEBUTTONDOWN, 300, 760); }, {}},
        {"75-drag", 0.05, [] { Testing::PushMotion(300, 600); }, {}},
        {"75-drag", 0.05, [] { Testing::PushMotion(300, 440); }, {}},
        {"75-drag", 0.05, [] { Testing::PushMotion(300, 280); }, {}},
        {"76-solar-lights", 1, [] { Testing::PushMouse(SDL_MOUSEBUTTONUP, 300, 280); }, {}},
        {"77-end", 0.1, {}, {}},
    };
    ASSERT_EQ(Testing::RunPlay(host, source, 2, steps, shots), 0);

    EXPECT_TRUE(covered) << "the arrival plays the clouds";
    EXPECT_TRUE(cleared) << "and they clear";
    EXPECT_TRUE(labRaised) << "the lab's new stage is raised";
    // Both ends are included: 17 files, from tt12.png to tt28.png.
    for (int frame = 12; frame <= 28; ++frame) {
        const std::string name = "tt" + std::to_string(frame) + ".png";
        EXPECT_TRUE(std::filesystem::exists(shots / name)) << name << ": the smoke is filmed";
    }
}

}  // namespace
