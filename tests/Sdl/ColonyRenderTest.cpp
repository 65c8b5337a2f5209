/*
 * Draws the game scene off-screen and judges the picture by single pixels and projected positions.
 * Build fills the store, assembles the scene and lets it run; Shoot then draws the current draw
 * list into the target and saves it. Pixel reads from whatever was drawn last, so each test calls
 * Build, then Shoot, then Pixel. World points are turned into pixels by the main camera, which
 * lets the tests ask what is seen at a given place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySceneBuilder.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Sdl/OffscreenTarget.h"
#include "Engine/World/Camera.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/WorldSystem.h"
#include "Foundation/FoundationSceneBuilder.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/WorldSceneBuilder.h"
#include "support/TestEngine.h"

namespace {

using Engine::Color32;
using Engine::Vector3;

// Sum of the three channel differences, from 0 to 765, with alpha left out. For example (200, 200,
// 200) and (180, 190, 170) are 20 + 10 + 30 = 60 apart, which does not yet pass a check for more
// than 60.
int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The game scene as the app builds it, drawn off-screen with SDL's software renderer.
class ColonyRender : public ::testing::Test {
protected:
    // Colony levels by slot; slot 0 is always built.
    void Build(std::vector<int> levels = {}) {
        // The store and the levels come before the scene parts, so the colonies find their levels
        // when they are built.
        auto* store = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        store->Set(Ondara::Storage::LocalData::Policy, 1);
        // The position in the list is the slot: {1, 6, 12, 20} sets slots 0 to 3. An empty list
        // writes no level.
        for (std::size_t slot = 0; slot < levels.size(); ++slot) {
            store->Set(Ondara::GameColoniesManager::LevelKey(static_cast<int>(slot)), levels[slot]);
        }
        Ondara::AddFoundationToGameScene();
        Ondara::AddEconomyToGameScene(Ondara::WorldFigureParts());
        Ondara::AddWorldToGameScene();
        Ondara::AddLiveOpsToGameScene();
        // Drawing is switched on before the scene runs, so that the draw list Shoot uses has the
        // world in it.
        Engine::WorldSystem::Of(engine.runtime()).SetDrawing(true);
        engine.RunFor(1.2);
    }

    Engine::Vector3 Screen(Vector3 world) const { return Engine::Camera::main()->WorldToScreenPoint(world); }

    // The projection uses the camera as it is now, the colour comes from the last Shoot. The point
    // should lie on the 540x960 picture; fractions of a pixel are cut off.
    Color32 Pixel(Vector3 world) const {
        const Vector3 s = Screen(world);
        return target.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // A failed save ends only this helper, not the test that called it.
    void Shoot(const std::string& name) {
        target.Draw(engine.runtime().drawList());
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(target.SavePng("screenshots/" + name));
    }

    Testing::TestEngine engine;
    Engine::Sdl::OffscreenTarget target{540, 960};
};

TEST_F(ColonyRender, TheRocketStandsInFrontOfTheGroundBehindItAndTheColonyIsInView) {
    Build();
    Shoot("colony.png");
    auto* rocket = Ondara::RocketAnimation::Instance;
    ASSERT_NE(rocket, nullptr);
    // A point on the white body's side that faces the camera.
    const Vector3 body = rocket->rocketObj->transform()->TransformPoint({0, 3, -0.95f});
    const Vector3 onScreen = Screen(body);
    ASSERT_GT(onScreen.x, 0);
    ASSERT_LT(onScreen.x, 540);
    ASSERT_GT(onScreen.y, 0);
    ASSERT_LT(onScreen.y, 960);
    // The ground seen just past the rocket, where a wrong depth order would
    // paint it over the rocket's body.
    const Vector3 behind = body + Vector3(0, -3, 4);
    const Color32 rocketPixel = Pixel(body);
    EXPECT_GT(rocketPixel.r, 170) << "the white body is drawn, lit";
    EXPECT_GT(rocketPixel.b, 170);
    EXPECT_GT(Distance(rocketPixel, Pixel(behind)), 60) << "and differs from the ground around it";

    // The sky fills the top of the screen and the ground the bottom.
    const Color32 top = target.PixelAt(270, 5);
    // Rows count downwards from the top, so 5 is near the upper edge and 955 near the lower edge
    // of the 960.
    const Color32 bottom = target.PixelAt(270, 955);
    EXPECT_GT(Distance(top, bottom), 100);

    // The first colony stands on screen.
    auto* colonies = Ondara::GameColoniesManager::Instance;
    ASSERT_NE(colonies, nullptr);
    const Engine::GameObject* building = colonies->GetColony(0).colonySpotObj.Get();
    ASSERT_NE(building, nullptr);
    // Aims a little above the building's origin; the limits below keep a margin, so a house cut
    // off at the edge does not count as in view.
    const Vector3 house = Screen(building->transform()->position() + Vector3(0, 0.8f, 0));
    EXPECT_GT(house.x, 20);
    EXPECT_LT(house.x, 520);
    EXPECT_GT(house.y, 60);
    EXPECT_LT(house.y, 900);
}

TEST_F(ColonyRender, AFlyingRocketLeavesTheEmptyPadBehind) {
    Build();
    auto* rocket = Ondara::RocketAnimation::Instance;
    auto* wallet = Ondara::AnimalCreator::Instance;
    // A fixed world point, computed while the rocket stands on the pad; it does not move along
    // when the rocket flies.
    const Vector3 body = rocket->rocketObj->transform()->TransformPoint({0, 3.2f, 0});
    Shoot("colony-before-launch.png");
    // Has to be read before the next Shoot, which draws over this picture.
    const Color32 resting = Pixel(body);
    wallet->astronautInRocket = 0;
    // Waits for the height as well as the state, so the rocket is well clear of the spot before
    // the second picture.
    ASSERT_TRUE(engine.RunUntil([rocket] { return rocket->Situation == 4 && rocket->rocketObj->transform()->localPosition().y > 30; }, 20));
    Shoot("colony-rocket-flying.png");
    EXPECT_GT(Distance(resting, Pixel(body)), 40) << "where the rocket stood, the pad and the ground show";
}

// The highest point of a building's parts, in world space.
float Top(const Engine::GameObject* building) {
    // Starting at 0 means a building without parts, or wholly below that height, reports 0.
    float top = 0;
    for (const auto* part : building->GetComponentsInChildren<Engine::MeshRenderer>()) {
        // Each vertex is taken through its part's own transform, so offset, turned or scaled parts
        // count at their real height.
        for (const Vector3& corner : part->mesh->vertices) top = std::max(top, part->transform()->TransformPoint(corner).y);
    }
    return top;
}

TEST_F(ColonyRender, BuildingsGrowWithTheirLevel) {
    Build({1, 6, 12, 20});
    Shoot("colony-levels.png");
    auto* colonies = Ondara::GameColoniesManager::Instance;
    // Each building must be more than one unit taller than the one before: if the first reaches 2,
    // the second has to pass 3. Starting from 0, the first must itself be taller than 1.
    float previous = 0;
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const Engine::GameObject* building = colonies->GetColony(slot).colonySpotObj.Get();
        ASSERT_NE(building, nullptr);
        const float top = Top(building);
        EXPECT_GT(top, previous + 1) << "a higher level stands taller";
        previous = top;
    }
}

}  // namespace
