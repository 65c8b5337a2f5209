#include "Engine/UI/RecycledList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Text/TextUtil.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "UITestScene.h"

namespace {

using Engine::RecycledCellView;
using Engine::RecycledList;

class RowView : public RecycledCellView {
public:
    int row = -1;
    int binds = 0;
};

// Rows of the given heights, each bound to a view of one template.
class Rows : public Engine::Behaviour, public Engine::RecycledListDataSource {
public:
    Rows(std::vector<float> heights, RowView* cellTemplate) : heights(std::move(heights)), cellTemplate(cellTemplate) {}

    int GetNumberOfCells(RecycledList&) override { return static_cast<int>(heights.size()); }
    float GetCellViewSize(RecycledList&, int dataIndex) override { return heights[static_cast<std::size_t>(dataIndex)]; }
    RecycledCellView* GetCellView(RecycledList& list, int dataIndex, int) override {
        auto* view = static_cast<RowView*>(list.GetCellView(cellTemplate.Get()));
        view->gameObject()->SetName("Row " + std::to_string(dataIndex));
        view->row = dataIndex;
        ++view->binds;
        return view;
    }

    std::vector<float> heights;
    Engine::Ref<RowView> cellTemplate;
};

// A list 600 units tall over rows 100 tall.
struct ListScene : Testing::UITestScene {
    explicit ListScene(int rows, std::vector<float> heights = {}) {
        Engine::RectTransform* view = Rect("list", {600, 600});
        list = view->gameObject()->AddComponent<RecycledList>();
        list->scrollRect()->content = Rect("content", {600, 600}, view);
        auto* templateObject = Rect("row template", {600, 100})->gameObject();
        templateObject->SetActive(false);
        rowTemplate = templateObject->AddComponent<RowView>();
        if (heights.empty()) heights.assign(static_cast<std::size_t>(rows), 100);
        rows_ = Engine::GameObject::Create("rows")->AddComponent<Rows>(heights, rowTemplate);
        list->SetDataSource(rows_);
        list->cellViewVisibilityChanged.AddListener([this](RecycledCellView* cell) {
            events.push_back(Engine::Text::Concat({cell->active ? "+" : "-", std::to_string(cell->dataIndex)}));
        });
    }

    std::vector<int> VisibleRows() const {
        std::vector<int> shown;
        for (RecycledCellView* view : list->ActiveCellViews()) {
            shown.push_back(static_cast<RowView*>(view)->row);
            EXPECT_EQ(view->dataIndex, shown.back());
        }
        return shown;
    }
    int ViewCount() const { return static_cast<int>(list->content()->gameObject()->GetComponentsInChildren<RowView>(true).size()); }

    RecycledList* list;
    RowView* rowTemplate;
    Rows* rows_;
    std::vector<std::string> events;
};

TEST(RecycledListTest, OnlyTheRowsInSightGetViews) {
    ListScene scene(50);
    EXPECT_FALSE(scene.list->isInitialized());
    scene.engine.Step();  // the data source reloads on the next late update
    ASSERT_TRUE(scene.list->isInitialized());
    EXPECT_EQ(scene.list->numberOfCells(), 50);
    EXPECT_EQ(scene.VisibleRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(scene.ViewCount(), 6);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"+0", "+1", "+2", "+3", "+4", "+5"}));
    EXPECT_EQ(scene.list->scrollSize(), 4400);

    // Row 2 hangs 200 below the content's top; the leading spacer is the first child.
    RecycledCellView* row2 = scene.list->GetCellViewAtDataIndex(2);
    ASSERT_NE(row2, nullptr);
    EXPECT_EQ(row2->gameObject()->name(), "Row 2");
    EXPECT_EQ(row2->GetComponent<Engine::RectTransform>()->anchoredPosition(), Engine::Vector2(0, -200));
    EXPECT_EQ(scene.list->content()->transform()->GetChild(0), scene.list->spacer()->transform());
    EXPECT_EQ(scene.list->content()->transform()->GetChild(3), row2->transform());
    EXPECT_EQ(scene.list->GetCellViewAtDataIndex(6), nullptr);
}

TEST(RecycledListTest, AJumpRecyclesTheViewsForTheNewRows) {
    ListScene scene(50);
    scene.list->spacing = 10;
    scene.engine.Step();
    scene.events.clear();
    bool completed = false;
    // Row 10 at the top, less the spacing above it.
    EXPECT_EQ(scene.list->JumpToDataIndex(10, 0, 0, true, Engine::Ease::LINEAR, 0, [&] { completed = true; }), nullptr);
    EXPECT_TRUE(completed);
    EXPECT_EQ(scene.list->scrollPosition(), 1090);
    EXPECT_EQ(scene.VisibleRows(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(scene.ViewCount(), 6);  // reused, none made
    EXPECT_EQ(scene.list->spacer()->rect().height, 1100);
    EXPECT_EQ(scene.events.size(), 12u);
    EXPECT_EQ(static_cast<RowView*>(scene.list->GetCellViewAtDataIndex(12))->binds, 2);

    // Near the end the position stops where the last row meets the bottom.
    scene.list->JumpToDataIndex(49);
    EXPECT_EQ(scene.list->scrollPosition(), scene.list->scrollSize());
    EXPECT_EQ(scene.VisibleRows().back(), 49);
    // Offsets: half a viewport down the screen, a quarter row into the row.
    EXPECT_EQ(scene.list->GetScrollPositionForDataIndex(20, 0.5f, 0.25f, false), 2200 - 300 + 25);
}

TEST(RecycledListTest, ATweenedJumpRunsOnUnscaledTime) {
    ListScene scene(50);
    scene.engine.Step();
    scene.engine.SetTimeScale(0);
    bool completed = false;
    auto tween = scene.list->JumpToDataIndex(20, 0, 0, true, Engine::Ease::LINEAR, 0.5f, [&] { completed = true; });
    ASSERT_NE(tween, nullptr);
    const auto running = Engine::TweenManager::Current().TweensOf(scene.list);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(std::get<float>(running[0]->endValue()), 2000);
    EXPECT_EQ(running[0]->duration(), 0.5f);
    EXPECT_TRUE(scene.list->isTweening());

    scene.engine.RunFor(0.25);
    EXPECT_NEAR(scene.list->scrollPosition(), 1000, 1e-2f);
    EXPECT_EQ(scene.VisibleRows(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    scene.engine.RunFor(0.25);
    EXPECT_TRUE(completed);
    EXPECT_EQ(scene.list->scrollPosition(), 2000);
    EXPECT_EQ(scene.VisibleRows().front(), 20);
}

TEST(RecycledListTest, RowsOfDifferentHeightsAndAGoneDataSource) {
    ListScene scene(0, {300, 50, 50, 400, 100, 100});
    scene.list->paddingTop = 20;
    scene.engine.Step();
    // Rows start at 20, 320, 370, 420, 820, 920; the view shows [0, 600).
    EXPECT_EQ(scene.VisibleRows(), (std::vector<int>{0, 1, 2, 3}));
    scene.list->SetScrollPosition(500);  // clamped to the end: [420, 1020)
    EXPECT_EQ(scene.list->scrollPosition(), 420);
    EXPECT_EQ(scene.VisibleRows(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(scene.list->spacer()->rect().height, 420);
    EXPECT_EQ(scene.list->GetScrollPositionForDataIndex(0), 0);  // the top padding shows

    Engine::Destroy(scene.rows_->gameObject());
    scene.engine.Step();
    scene.list->ReloadData();  // nothing to ask: the views stay as they were
    EXPECT_EQ(scene.VisibleRows(), (std::vector<int>{3, 4, 5}));
}

// The wheel over the list: notches glide it down, the view under the mouse
// takes the turn (so the world does not), and a turn past an end does nothing.
TEST(RecycledListTest, TheWheelGlidesTheListAndStopsAtItsEnds) {
    ListScene scene(50);
    scene.list->gameObject()->AddComponent<Engine::Image>()->color = Engine::Color::clear();
    scene.engine.Step();
    const Engine::Vector2 overList = Testing::UITestScene::ToScreen({540, 960});
    Engine::Input::SimulatePointerMove(overList.x, overList.y);
    Engine::Input::SimulateScroll(1);  // up, at the top already
    scene.engine.Step();
    EXPECT_FALSE(scene.list->isScrolling());
    EXPECT_EQ(scene.list->scrollPosition(), 0);
    Engine::Input::SimulateScroll(-2);
    scene.engine.Step();
    EXPECT_TRUE(Engine::EventSystem::IsScrollTakenByUI());
    scene.engine.RunFor(5);
    const float down = scene.list->scrollPosition();
    EXPECT_GT(down, 250) << "two notches travel about a wheel speed";
    EXPECT_LT(down, 450);
    EXPECT_FALSE(scene.list->isScrolling()) << "the glide has ended";
    EXPECT_EQ(scene.VisibleRows().front(), static_cast<int>(down / 100));
    // Far past the bottom: the glide springs back inside.
    for (int i = 0; i < 40; ++i) {
        Engine::Input::SimulateScroll(-3);
        scene.engine.Step();
    }
    scene.engine.RunFor(5);
    EXPECT_NEAR(scene.list->scrollPosition(), scene.list->scrollSize(), 0.5f);
    Engine::Input::SimulatePointerMove(2, 2);  // off the list: the turn is the world's
    Engine::Input::SimulateScroll(1);
    scene.engine.Step();
    EXPECT_FALSE(Engine::EventSystem::IsScrollTakenByUI());
}

}  // namespace
