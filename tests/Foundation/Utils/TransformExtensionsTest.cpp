/*
 * Checks that each setter for a transform or UI element changes one component and leaves its
 * neighbours alone. The fixture puts a child under a moved and scaled parent, so that world and
 * local values differ and a setter working in the wrong space gives a visibly wrong number.
 * Setters are chained within a test, so later expectations also carry the results of earlier
 * calls.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Utils/TransformExtensions.h"
#include "Foundation/Utils/UIExtensions.h"
#include "support/TestEngine.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Ondara::Extensions::TransformExtensions;

// World positions and angles are results of float arithmetic, so they are compared with a small
// tolerance. Values that are stored as given are compared exactly elsewhere.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TransformExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = Engine::GameObject::Create("parent")->transform();
        parent->SetLocalPosition({10, 20, 30});
        parent->SetLocalScale({2, 2, 2});
        child = Engine::GameObject::Create("child", parent)->transform();
        // World position is the parent's position plus twice the local one: (10 + 2, 20 + 4, 30 +
        // 6) = (12, 24, 36). The child's own scale plays no part in it.
        child->SetLocalPosition({1, 2, 3});
        child->SetLocalScale({4, 5, 6});
    }

    Testing::TestEngine engine;
    Engine::Transform* parent = nullptr;
    Engine::Transform* child = nullptr;
};

TEST_F(TransformExtensionsTest, WorldAndLocalPositionSettersChangeOneAxis) {
    TransformExtensions::SetYPosition(*child, 0);
    ExpectNear(child->position(), {12, 0, 36});
    TransformExtensions::SetXLocalPosition(*child, 7);
    // The local y of -10 comes from the world y of 0 set before: (0 - 20) / 2.
    ExpectNear(child->localPosition(), {7, -10, 3});
    TransformExtensions::SetZPosition(*child, 40);
    TransformExtensions::SetXPosition(*child, 10);
    ExpectNear(child->position(), {10, 0, 40});
    TransformExtensions::SetYLocalPosition(*child, 1);
    TransformExtensions::SetZLocalPosition(*child, 2);
    // The local x of 0 stems from the world x of 10, which is the parent's own x. The local z of 2
    // replaces the 5 that the world z of 40 had given.
    ExpectNear(child->localPosition(), {0, 1, 2});
}

TEST_F(TransformExtensionsTest, ScaleRotationAndAngleSettersKeepTheOtherComponents) {
    TransformExtensions::SetXLocalScale(*child, 1);
    TransformExtensions::SetZLocalScale(*child, 3);
    EXPECT_EQ(child->localScale(), Vector3(1, 5, 3));
    TransformExtensions::SetYLocalScale(*child, 9);
    EXPECT_EQ(child->localScale(), Vector3(1, 9, 3));

    // These four numbers do not form a unit quaternion. The exact comparisons below therefore also
    // show that a component is set as it is, without normalising the rest.
    child->SetLocalRotation(Quaternion(0.1f, 0.2f, 0.3f, 0.9f));
    TransformExtensions::SetYLocalRotation(*child, 0.5f);
    EXPECT_EQ(child->localRotation(), Quaternion(0.1f, 0.5f, 0.3f, 0.9f));
    TransformExtensions::SetXLocalRotation(*child, 0);
    TransformExtensions::SetZLocalRotation(*child, 0);
    EXPECT_EQ(child->localRotation(), Quaternion(0, 0.5f, 0, 0.9f));

    child->SetEulerAngles({10, 20, 30});
    // The other two angles have to come back unchanged after the rotation is written again with a
    // new z.
    TransformExtensions::SetZEulerAngles(*child, 45);
    ExpectNear(child->eulerAngles(), {10, 20, 45});
    TransformExtensions::SetXEulerAngles(*child, 5);
    TransformExtensions::SetYEulerAngles(*child, 90);
    ExpectNear(child->eulerAngles(), {5, 90, 45});
}

TEST_F(TransformExtensionsTest, UiSettersChangeOneValueOfTheElement) {
    Engine::RectTransform* rect = Engine::RectTransform::Create("panel");
    rect->SetAnchoredPosition({30, 40});
    TransformExtensions::SetXAnchoredPosition(*rect, -5);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(-5, 40));
    TransformExtensions::SetYAnchoredPosition(*rect, 12);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(-5, 12));

    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->color = Engine::Color(0.2f, 0.4f, 0.6f, 1);
    // Only the fourth colour component may change; red, green and blue must keep their exact
    // values.
    Ondara::Extensions::UIExtensions::SetAlpha(*image, 0.25f);
    EXPECT_EQ(image->color, Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

}  // namespace
