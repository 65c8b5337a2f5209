/*
 * Checks rotations and the transform hierarchy: angles, values composed through parents,
 * reparenting, sibling order and lookup by path. The first tests compare with a small tolerance
 * against results worked out by hand. The later ones guard shortcuts, namely kept world values,
 * identity parents and turns about one axis, by comparing exactly with the same result reached the
 * long way. Tests with game objects build a TestEngine first, as the objects live in its runtime.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "support/TestEngine.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
// The tolerance takes up the rounding of sines and cosines; a turn by 90 degrees seldom gives
// exact zeros.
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
    // Angles are read back within one full turn, so -30 comes back as 330 and 400 as 40.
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

    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 about z to (0, 2, 0) and then
    // moved by (10, 0, 0), in that order.
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(child->transform()->eulerAngles(), {0, 0, 90});

    // This is the parent's own position, so the local one has to come out as zero whatever the
    // turn and scale are.
    child->transform()->SetPosition({10, 0, 0});
    ExpectNear(child->transform()->localPosition(), {0, 0, 0});
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->TransformPoint({3, 4, 5})), {3, 4, 5});

    // The 45 is added to the 90 that comes from the parent, which makes 135 in the world.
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

    // To stay at (7, 5, 0) the local position becomes (7 - 5) / 2 = 1 along x. The local scale has
    // to halve as well, or the world scale would grow to 2.
    a->transform()->SetParent(parent->transform());
    ExpectNear(a->transform()->position(), {7, 5, 0});
    ExpectNear(a->transform()->localPosition(), {1, 0, 0});
    ExpectNear(a->transform()->lossyScale(), {1, 1, 1});

    // With false the local values stay and the world ones move: 5 + 2 * 1 = 7 along x.
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(b->transform()->position(), {7, 5, 0});

    // The object a is already a child of parent, so this would close a loop. The call changes
    // nothing and parent remains a root.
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
    // An index past the end gives null, with two children at 0 and 1.
    EXPECT_EQ(root->transform()->GetChild(2), nullptr);
    EXPECT_EQ(root->transform()->Find("b/c"), c->transform());
    EXPECT_EQ(root->transform()->Find("c"), nullptr) << "only direct children by name";
    EXPECT_EQ(root->transform()->Find("b/x"), nullptr);

    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    // Moving b to the front pushes a from index 0 to 1; the indices stay without gaps.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsLastSibling();
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);

    // Reparenting under an inactive object deactivates in the hierarchy.
    root->SetActive(false);
    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetParent(root->transform());
    EXPECT_FALSE(loose->activeInHierarchy());
    // Its own active flag was never cleared, so leaving the inactive parent is enough to make it
    // active again.
    loose->transform()->SetParent(nullptr);
    EXPECT_TRUE(loose->activeInHierarchy());
}

namespace {
using Engine::Transform;

// A fresh chain with the same local values as `leaf` and its ancestors: it has
// kept nothing, so its world values are worked out from scratch.
Transform* FreshCopy(const Transform& leaf) {
    std::vector<const Transform*> chain;
    // Walks up from the leaf but inserts at the front, so the chain ends up with the root first.
    for (const Transform* node = &leaf; node != nullptr; node = node->parent()) chain.insert(chain.begin(), node);
    Transform* copy = nullptr;
    for (const Transform* node : chain) {
        // The copy made in the last round is the parent of the next. It starts as null, which
        // makes the first copy a root.
        copy = GameObject::Create("copy", copy)->transform();
        copy->SetLocalPosition(node->localPosition());
        copy->SetLocalRotation(node->localRotation());
        copy->SetLocalScale(node->localScale());
    }
    return copy;
}

// Compares exactly, not nearly: both sides come from the same local values by the same steps, and
// a tolerance could hide a stale value that is only a little off.
void ExpectSameWorldValues(const Transform& kept, const Transform& fresh) {
    EXPECT_EQ(kept.position(), fresh.position());
    EXPECT_EQ(kept.rotation(), fresh.rotation());
    EXPECT_EQ(kept.lossyScale(), fresh.lossyScale());
}
}  // namespace

TEST(TransformTest, KeptWorldValuesFollowEveryChangeAbove) {
    struct Case {
        const char* change;
        std::function<void(Transform& top, Transform& middle, Transform& leaf, Transform& other)> apply;
    };
    // Most changes are made above the leaf and not to it, so its kept values can go stale only
    // through an ancestor. Both kinds of reparenting are covered, as are setters in world space,
    // which work out new local values from the parent.
    const Case cases[] = {
        {"top moved", [](Transform& top, Transform&, Transform&, Transform&) { top.SetLocalPosition({4, -1, 2}); }},
        {"top turned", [](Transform& top, Transform&, Transform&, Transform&) { top.Rotate({0, 30, 0}); }},
        {"middle scaled", [](Transform&, Transform& middle, Transform&, Transform&) { middle.SetLocalScale({1, 3, 1}); }},
        {"middle placed in the world", [](Transform&, Transform& middle, Transform&, Transform&) { middle.SetPosition({9, 9, 9}); }},
        {"middle turned in the world",
         [](Transform&, Transform& middle, Transform&, Transform&) { middle.SetRotation(Quaternion::Euler(10, 20, 30)); }},
        {"middle under another, world kept",
         [](Transform&, Transform& middle, Transform&, Transform& other) { middle.SetParent(&other); }},
        {"middle under another, local kept",
         [](Transform&, Transform& middle, Transform&, Transform& other) { middle.SetParent(&other, false); }},
        {"leaf taken to the top, local kept",
         [](Transform& top, Transform&, Transform& leaf, Transform&) { leaf.SetParent(&top, false); }},
        {"leaf made a root", [](Transform&, Transform&, Transform& leaf, Transform&) { leaf.SetParent(nullptr, false); }},
        {"other moved, then middle put under it",
         [](Transform&, Transform& middle, Transform&, Transform& other) {
             // The values of other were kept before this move, so middle must not pick up the old
             // ones when it is put under it.
             other.SetLocalPosition({0, 5, 0});
             middle.SetParent(&other, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A fresh engine for each case, so that no change carries over into the next.
        Testing::TestEngine engine;
        Transform* top = GameObject::Create("top")->transform();
        top->SetLocalPosition({1, 2, 3});
        top->SetLocalEulerAngles({0, 90, 0});
        Transform* middle = GameObject::Create("middle", top)->transform();
        middle->SetLocalPosition({0, 1, 0});
        middle->SetLocalScale({2, 2, 2});
        Transform* leaf = GameObject::Create("leaf", middle)->transform();
        leaf->SetLocalPosition({0.5f, 0, -1});
        leaf->SetLocalEulerAngles({45, 0, 0});
        Transform* other = GameObject::Create("other")->transform();
        other->SetLocalEulerAngles({0, 0, 60});
        // Everything asked for once, so that each value is kept before the change.
        for (Transform* node : {top, middle, leaf, other}) ExpectSameWorldValues(*node, *FreshCopy(*node));

        c.apply(*top, *middle, *leaf, *other);
        // The copy is built after the change and takes over the local values as they are now. Any
        // difference therefore lies in what the original has kept.
        ExpectSameWorldValues(*leaf, *FreshCopy(*leaf));
        ExpectSameWorldValues(*middle, *FreshCopy(*middle));
    }
}

// Under a parent with no offset, turn or scale, points go through untouched
// but for the sign of a zero, exactly as the full product gives them.
TEST(TransformTest, AnIdentityParentGivesWhatTheFullProductGives) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    // Besides a plain point these are the values where a shortcut could differ from the product:
    // negative zeros, numbers below the smallest normal float, numbers close to overflow and
    // infinity.
    const Vector3 points[] = {{1.5f, -2, 3}, {-0.0f, 0, -0.0f}, {1e-42f, -1e-42f, -0.0f}, {3e38f, -3e38f, 1}, {INF, -0.0f, 1}};
    // Compares bit patterns because == calls 0.0 and -0.0 equal and a NaN unequal to itself.
    const auto bits = [](Vector3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(v.z)};
    };
    Testing::TestEngine engine;
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child", parent)->transform();
    for (const Vector3 point : points) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y << "," << point.z);
        // The full product with nothing left out: scale, then turn, then offset. The line below
        // undoes them in reverse, taking off the offset first and dividing by the scale last.
        const Vector3 there = Vector3::zero() + Quaternion::identity() * Vector3::Scale(Vector3::one(), point);
        const Vector3 back = Quaternion::Inverse(Quaternion::identity()) * (point - Vector3::zero()) / 1.0f;
        EXPECT_EQ(bits(parent->TransformPoint(point)), bits(there));
        EXPECT_EQ(bits(parent->InverseTransformPoint(point)), bits(back));
        // The child's position runs through the same parent in both directions, so setting and
        // reading it must agree with the two point functions.
        child->SetLocalPosition(point);
        EXPECT_EQ(bits(child->position()), bits(there));
        child->SetPosition(point);
        EXPECT_EQ(bits(child->localPosition()), bits(back));
    }
}

// A turn about one axis skips most of the product of the three; it must come
// out bit for bit as the product would, signs of zeros and NaN included.
TEST(TransformTest, EulerAboutOneAxisIsTheProductOfTheThreeTurns) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    // Covers a turn about each axis alone, no turn at all, zeros of both signs, tiny and huge
    // angles, NaN and infinity. The last entry turns about two axes, where the general product is
    // needed.
    const Vector3 angles[] = {{0, 37, 0},    {-0.0f, 37, -0.0f}, {12, 0, 0},  {0, 0, -200}, {0, 0, 0},
                              {-0.0f, -0.0f, -0.0f}, {0, 1e-43f, 0}, {0, 180, 0}, {0, -3e38f, 0}, {NaN, 0, 0},
                              {0, INF, 0},   {10, 20, 0}};
    const auto turn = [](float degrees) {
        // A quaternion holds the sine and cosine of half the angle: 180 degrees gives a half of pi
        // / 2. The work is done in double and rounded to float at the end, and other rounding
        // would change the last bits.
        const double half = degrees * (std::numbers::pi / 180.0) * 0.5;
        return std::pair{static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
    };
    const auto bits = [](Quaternion q) { return std::bit_cast<std::array<std::uint32_t, 4>>(q); };
    for (const Vector3 a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
        const auto [sx, cx] = turn(a.x);
        const auto [sy, cy] = turn(a.y);
        const auto [sz, cz] = turn(a.z);
        // Multiplied as y, x, z, which applies z first and y last to a vector.
        const Quaternion product = Quaternion(0, sy, 0, cy) * Quaternion(sx, 0, 0, cx) * Quaternion(0, 0, sz, cz);
        EXPECT_EQ(bits(Quaternion::Euler(a)), bits(product));
    }
}
