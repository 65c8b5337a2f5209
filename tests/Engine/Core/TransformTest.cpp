#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "support/TestEngine.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
}  // namespace

TEST(TransformTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{0, 0, 90}, {0, 0, 90}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 0, 400}, {0, 0, 40}},
        {{10, 200, 300}, {10, 200, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        ExpectNear(Quaternion::Euler(c.set).eulerAngles(), c.read);
    }
    // z first, then x, then y: (1,0,0) turned 90 about z is (0,1,0), then 90 about x is (0,0,1).
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0), {0, 0, 1});
}

TEST(TransformTest, WorldValuesComposeThroughParents) {
    Testing::TestEngine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});

    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 90});

    child->transform()->SetPosition({10, 0, 0});
    ExpectNear(child->transform()->localPosition(), {0, 0, 0});
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->TransformPoint({3, 4, 5})), {3, 4, 5});

    child->transform()->Rotate({0, 0, 45});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 135, 1e-3f);
}

TEST(TransformTest, SetParentKeepsWorldValuesUnlessAskedNotTo) {
    Testing::TestEngine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({5, 5, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({7, 5, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 0, 0});

    a->transform()->SetParent(parent->transform());
    ExpectNear(a->transform()->position(), {7, 5, 0});
    ExpectNear(a->transform()->localPosition(), {1, 0, 0});
    ExpectNear(a->transform()->lossyScale(), {1, 1, 1});

    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(b->transform()->position(), {7, 5, 0});

    parent->transform()->SetParent(a->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr) << "a cycle is refused";
}

TEST(TransformTest, ChildrenKeepSiblingOrderAndAreFoundByPath) {
    Testing::TestEngine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    GameObject* c = GameObject::Create("c", b->transform());

    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->GetChild(0), a->transform());
    EXPECT_EQ(root->transform()->GetChild(2), nullptr);
    EXPECT_EQ(root->transform()->Find("b/c"), c->transform());
    EXPECT_EQ(root->transform()->Find("c"), nullptr) << "only direct children by name";
    EXPECT_EQ(root->transform()->Find("b/x"), nullptr);

    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsLastSibling();
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);

    // Reparenting under an inactive object deactivates in the hierarchy.
    root->SetActive(false);
    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetParent(root->transform());
    EXPECT_FALSE(loose->activeInHierarchy());
    loose->transform()->SetParent(nullptr);
    EXPECT_TRUE(loose->activeInHierarchy());
}
