/*
 * Compares the screen rectangles and offsets of UI rectangles with values worked out by hand.
 * Canvas units have y pointing up and two units to a logical pixel, while screen rectangles count
 * y downwards from the top left, so expected values halve the units and flip y. No frame is
 * stepped between a change and its check: positions must be right as soon as they are asked for.
 */
#include "Engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include "Engine/Core/Quaternion.h"
#include "UITestScene.h"

namespace {

using Engine::RectTransform;
using Engine::ScreenRect;
using Engine::Vector2;

// Failures are reported at the lines in here, not at the caller, so a caller that loops needs a
// SCOPED_TRACE to name its case.
void ExpectRect(const ScreenRect& actual, const ScreenRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    ScreenRect screen;  // logical pixels; the canvas is 1080 x 1920 units on 540 x 960
};

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    // Size is the span between the anchors plus sizeDelta, and the pivot is the point that
    // anchoredPosition places. For the top right corner, the pivot lies at (1080 - 10, 1920 - 20)
    // = (1070, 1900), so the left edge is 970 / 2 = 485 and the top is (1920 - 1900) / 2 = 10
    // pixels. For the bottom bar, the top edge is at 50 + 200 = 250 units, hence (1920 - 250) / 2
    // = 835.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {220, 455, 100, 50}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -20}, {485, 10, 50, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {10, 10, 520, 940}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 50}, {0, 835, 540, 100}},
        {"left half, pivot off centre", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {100, 0}, {50, 0, 270, 960}},
    };
    Testing::UITestScene scene;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = scene.Rect(c.name, {0, 0});
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rect->screenRect(), c.screen);
        // A child stretched over it covers the same screen area.
        RectTransform* child = scene.Rect("child", {0, 0}, rect);
        child->SetAnchors({0, 0}, {1, 1});
        ExpectRect(child->screenRect(), c.screen);
    }
}

TEST(RectTransformTest, AnchoredPositionIsReadThroughTheLocalPosition) {
    Testing::UITestScene scene;
    RectTransform* rect = scene.Rect("panel", {100, 100});
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-10, -20});
    // Relative to the canvas's centre: the anchor sits at (540, 960).
    EXPECT_EQ(rect->transform()->localPosition(), Engine::Vector3(530, 940, 0));

    // Moving the transform (as a slide does) moves the anchored position and the screen rectangle.
    rect->transform()->SetLocalPosition({530 - 1080, 940, 0});
    // The anchored position shifts by the same 1080 units, from -10 to -1090, and the screen
    // rectangle by 540 pixels, from 485 to -55.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-1090, -20));
    ExpectRect(rect->screenRect(), {-55, 10, 50, 50});
}

TEST(RectTransformTest, ReshapingKeepsTheAnchoredPositionsBelow) {
    Testing::UITestScene scene;
    RectTransform* parent = scene.Rect("list", {400, 400});
    RectTransform* child = scene.Rect("row", {100, 50}, parent);
    child->SetAnchors({0.5f, 1}, {0.5f, 1});
    child->SetPivot({0.5f, 1});
    child->SetAnchoredPosition({0, -30});
    const ScreenRect before = child->screenRect();

    // The parent grows downwards from its top edge: the row keeps its place under that edge.
    parent->SetPivot({0.5f, 1});
    // Read after the pivot change, so that the comparison below covers the resize alone.
    const ScreenRect topBefore = parent->screenRect();
    parent->SetSizeDelta({400, 1000});
    EXPECT_EQ(child->anchoredPosition(), Vector2(0, -30));
    EXPECT_NEAR(parent->screenRect().y, topBefore.y, 1e-3f);
    // The row hangs 30 units under the edge, which is 15 pixels. With the pivot at the top, the
    // parent's extra 600 units all go downwards.
    EXPECT_NEAR(child->screenRect().y, topBefore.y + 15, 1e-3f);
    EXPECT_NEAR(child->screenRect().x, before.x, 1e-3f);

    // Moves the lower left corner and leaves the upper right one in place. The row spanned -50 to
    // 50 across, so a left edge of -20 leaves a width of 70; -80 is where its bottom already was.
    child->SetOffsetMin({-20, -80});
    EXPECT_EQ(child->sizeDelta(), Vector2(70, 50));
    EXPECT_EQ(child->offsetMax(), Vector2(50, -30));
    EXPECT_EQ(child->offsetMin(), Vector2(-20, -80));
}

TEST(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
    Testing::UITestScene scene;
    RectTransform* rect = scene.Rect("icon", {200, 100});
    rect->transform()->SetLocalScale({2, 2, 1});
    // Doubled, it is 400 x 200 units or 200 x 100 pixels about the screen's centre (270, 480), so
    // it starts at (170, 430).
    ExpectRect(rect->screenRect(), {170, 430, 200, 100});

    rect->transform()->SetLocalScale({1, 1, 1});
    rect->transform()->SetLocalEulerAngles({0, 0, 90});
    const auto quad = rect->screenQuad();
    // The quad is optional and is dereferenced below, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(quad.has_value());
    EXPECT_NEAR(quad->RotationDegrees(), 90, 1e-3f);
    ExpectRect(quad->DrawRect(), {220, 455, 100, 50});  // unrotated size about the same centre
    ExpectRect(quad->Bounds(), {245, 430, 50, 100});
    // The two points separate the turned shape from the unturned one: (270, 435) lies only in the
    // upright bounds, (225, 480) only in the flat rectangle.
    EXPECT_TRUE(quad->Contains({270, 435}));
    EXPECT_FALSE(quad->Contains({225, 480}));

    // Without a canvas there is no mapping to the screen, so the result is empty rather than a
    // zero-sized quad.
    RectTransform* loose = Engine::RectTransform::Create("not on a canvas");
    EXPECT_FALSE(loose->screenQuad().has_value());
}

}  // namespace
