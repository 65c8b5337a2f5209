/*
 * Casts rays at colliders placed in a fresh engine and checks which one is reported and how far
 * away it is. Each test creates its engine before any object and reads the hit record after a cast
 * that is asserted to succeed.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/World/Collider.h"
#include "support/TestEngine.h"

namespace {

using Engine::Vector3;

template <typename T>
T* Place(const char* name, Vector3 at) {
    auto* object = Engine::GameObject::Create(name);
    object->transform()->SetPosition(at);
    return object->AddComponent<T>();
}

TEST(RaycastTest, ReturnsTheNearestEnabledHit) {
    Testing::TestEngine engine;
    auto* far = Place<Engine::SphereCollider>("Far", {0, 0, 10});
    auto* near = Place<Engine::BoxCollider>("Near", {0, 0, 5});
    near->transform()->SetEulerAngles({0, 45, 0});
    auto* aside = Place<Engine::SphereCollider>("Aside", {3, 0, 2});

    const Engine::Ray ray({0, 0, 0}, {0, 0, 1});
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, near);
    // Turned by 45 degrees, a box 1 wide reaches sqrt(0.5), about 0.707, towards the ray, so the
    // hit lies at 5 - 0.707 = 4.293.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), 1e-3f) << "the turned box's corner points at the ray";
    EXPECT_NEAR(hit.point.z, hit.distance, 1e-4f);

    near->SetEnabled(false);
    ASSERT_TRUE(Engine::Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, far);
    // A radius of 0.5 puts the surface at 10 - 0.5 = 9.5, past the limit of 9 tried below.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_FALSE(Engine::Physics::Raycast(ray, hit, 9)) << "beyond the distance allowed";

    far->gameObject()->SetActive(false);
    EXPECT_FALSE(Engine::Physics::Raycast(ray, hit)) << "nothing else lies on the ray";
    ASSERT_TRUE(Engine::Physics::Raycast({{0, 0, 0}, {3, 0, 2}}, hit));
    EXPECT_EQ(hit.collider, aside);
}

TEST(RaycastTest, ShapesFollowTheirObjectsCentreAndScale) {
    Testing::TestEngine engine;
    auto* ball = Place<Engine::SphereCollider>("Ball", {0, 0, 10});
    ball->center = {0, 2, 0};
    ball->transform()->SetLocalScale({2, 2, 2});
    Engine::RaycastHit hit;
    EXPECT_FALSE(Engine::Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit)) << "the ball sits above the ray";
    // The scale stretches the centre offset too, 2 * 2 = 4, so this ray runs through the ball's
    // middle and meets it at 10 - 1 = 9.
    ASSERT_TRUE(Engine::Physics::Raycast({{0, 4, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 9, 1e-4f) << "scale 2 doubles the radius";

    auto* box = Place<Engine::BoxCollider>("Box", {0, 0, 0});
    box->size = {2, 2, 2};
    ASSERT_TRUE(Engine::Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.distance, 0) << "a ray starting inside hits at once";
}

}  // namespace
