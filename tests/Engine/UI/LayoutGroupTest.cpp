/*
 * Lays out small columns and rows and compares the children's sizes and positions with sums
 * written out from padding, spacing and child sizes. The layout is worked out when the engine
 * steps, so each test sets up the whole tree first and steps once before checking. Positions run
 * from the parent's top left corner to the child's centre, with y negative downwards.
 */
#include "Engine/UI/LayoutGroup.h"

#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "UITestScene.h"

namespace {

using Engine::LayoutGroup;
using Engine::Vector2;

TEST(LayoutGroupTest, AColumnStacksItsChildrenAndTheFitterSizesIt) {
    Testing::UITestScene scene;
    Engine::RectTransform* column = scene.Rect("column", {600, 100});
    auto* group = column->gameObject()->AddComponent<LayoutGroup>();
    // The order is left, right, top, bottom: children get 600 - 10 - 20 = 570 across and start 30
    // below the top.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    column->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
        Engine::ContentSizeFitter::FitMode::PREFERRED_SIZE;
    Engine::RectTransform* first = scene.Rect("first", {100, 200}, column);
    // An inactive child takes neither its height nor a spacing; counted, its 999 would stand out
    // in the column's height.
    scene.Rect("hidden", {100, 999}, column)->gameObject()->SetActive(false);
    Engine::RectTransform* loose = scene.Rect("loose", {50, 50}, column);
    loose->gameObject()->AddComponent<Engine::LayoutElement>()->ignoreLayout = true;
    loose->SetAnchoredPosition({7, 7});
    Engine::RectTransform* second = scene.Rect("second", {100, 100}, column);
    // The preferred height wins over the rectangle's own 100, so this child counts as 150 in the
    // column and its centre lies 75 below its top.
    second->gameObject()->AddComponent<Engine::LayoutElement>()->preferredHeight = 150;

    scene.engine.Step();
    EXPECT_EQ(column->size(), Vector2(600, 30 + 200 + 5 + 150 + 40));
    // Stretched across between the side paddings, stacked from the top padding.
    EXPECT_EQ(first->size(), Vector2(570, 200));
    EXPECT_EQ(first->anchoredPosition(), Vector2(10 + 285, -(30 + 100)));
    EXPECT_EQ(second->anchoredPosition(), Vector2(295, -(30 + 200 + 5 + 75)));
    EXPECT_EQ(loose->anchoredPosition(), Vector2(7, 7));

    // Switched off, the layout stays as it was.
    group->SetEnabled(false);
    second->SetSizeDelta({100, 500});
    scene.engine.Step();
    // The fitter is still on, yet the child's new height of 500 does not reach the column, which
    // keeps its 425.
    EXPECT_EQ(column->size().y, 425);
}

TEST(LayoutGroupTest, ARowKeepsWidthsAndCanCentreAcross) {
    Testing::UITestScene scene;
    Engine::RectTransform* row = scene.Rect("row", {400, 100});
    auto* group = row->gameObject()->AddComponent<LayoutGroup>();
    group->axis = LayoutGroup::Axis::HORIZONTAL;
    group->childControlCrossSize = false;
    // Negative side padding lets the row begin 84 left of its parent, and the preferred width
    // becomes 120 - 168 = -48 without being clamped at 0.
    group->padding = {-84, -84, 0, 20};
    Engine::RectTransform* button = scene.Rect("button", {120, 40}, row);
    scene.engine.Step();
    EXPECT_EQ(button->size(), Vector2(120, 40));
    // Top 0 and bottom 20 leave 80 of the 100 units, so the centre across lies 40 below the top.
    EXPECT_EQ(button->anchoredPosition(), Vector2(-84 + 60, -40));
    EXPECT_EQ(group->preferredSize(), Vector2(120 - 168, 60));
}

}  // namespace
