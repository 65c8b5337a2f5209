/*
 * Checks how a camera maps between world and screen, and which camera counts as the main one. The
 * projection tests send points to the screen and back and compare the two ends, so an error in
 * either direction shows up. Expected values are in pixels of a 540 x 960 screen whose y grows
 * downwards, with the depth along the view in z.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/World/Camera.h"
#include "support/TestEngine.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// From 20 up and 20 back, a pitch of 45 degrees aims the camera straight at the world's origin,
// which the tests rely on for the middle of the screen.
Engine::Camera* MakeCamera(bool orthographic) {
    auto* object = Engine::GameObject::Create("Camera");
    object->transform()->SetPosition({0, 20, -20});
    object->transform()->SetEulerAngles({45, 0, 0});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 12;
    return camera;
}

TEST(CameraTest, ScreenPointsAndRaysAgreeInBothProjections) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Testing::TestEngine engine;
        Engine::Camera* camera = MakeCamera(orthographic);
        // The point the camera looks at lies in the middle of the screen.
        const Vector3 middle = camera->WorldToScreenPoint({0, 0, 0});
        EXPECT_NEAR(middle.x, 270, 0.01f);
        EXPECT_NEAR(middle.y, 480, 0.01f);
        // The depth is the distance from 0, 20, -20 to the origin, about 28.28.
        EXPECT_NEAR(middle.z, 20 * std::sqrt(2.0f), 0.01f);
        // Right is right and farther away is higher up the screen.
        EXPECT_GT(camera->WorldToScreenPoint({3, 0, 0}).x, 270);
        EXPECT_LT(camera->WorldToScreenPoint({0, 0, 5}).y, 480);
        for (Vector2 screen : {Vector2{0, 0}, Vector2{540, 960}, Vector2{100, 700}, Vector2{270, 100}}) {
            const Engine::Ray ray = camera->ScreenPointToRay(screen);
            // Two distances on one ray must land on the same pixel, which tests the ray's
            // direction as well as its origin.
            for (float distance : {5.0f, 30.0f}) {
                const Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(distance));
                EXPECT_NEAR(back.x, screen.x, 0.05f);
                EXPECT_NEAR(back.y, screen.y, 0.05f);
            }
            // The third value is the depth to place the point at, and it has to come back
            // unchanged in z.
            const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 25});
            const Vector3 again = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(again.x, screen.x, 0.05f);
            EXPECT_NEAR(again.y, screen.y, 0.05f);
            EXPECT_NEAR(again.z, 25, 0.01f);
        }
    }
}

TEST(CameraTest, PerspectiveShrinksWithDistanceOrthographicDoesNot) {
    Testing::TestEngine engine;
    Engine::Camera* camera = MakeCamera(false);
    const auto width = [camera](Vector3 at) {
        return camera->WorldToScreenPoint(at + Vector3(1, 0, 0)).x - camera->WorldToScreenPoint(at).x;
    };
    // Along the view the two points lie about 17.7 and 35.4 away, so the nearer unit looks about
    // twice as wide, well over the 1.5 asked for.
    EXPECT_GT(width({0, 0, -15}), width({0, 0, 10}) * 1.5f);
    camera->orthographic = true;
    EXPECT_NEAR(width({0, 0, -5}), width({0, 0, 10}), 0.01f);
    // A size of 12 makes the view 24 units high over 960 pixels, so one unit is 40 pixels wide.
    EXPECT_NEAR(width({0, 0, 0}), 960.0f / 24, 0.01f) << "orthographic size is half the view's height";
}

TEST(CameraTest, MainIsTheTaggedCameraOfHighestDepth) {
    Testing::TestEngine engine;
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    Engine::Camera* plain = MakeCamera(false);
    EXPECT_EQ(Engine::Camera::main(), plain) << "any enabled camera when none is tagged";
    Engine::Camera* low = MakeCamera(false);
    Engine::Camera* high = MakeCamera(false);
    low->gameObject()->SetTag("MainCamera");
    high->gameObject()->SetTag("MainCamera");
    // Both tagged cameras qualify now, so only the depth decides between them.
    high->depth = 3;
    EXPECT_EQ(Engine::Camera::main(), high);
    // An inactive camera no longer counts, whatever its depth, and the tagged one left is still
    // preferred to the plain one.
    high->gameObject()->SetActive(false);
    EXPECT_EQ(Engine::Camera::main(), low);
}

}  // namespace
