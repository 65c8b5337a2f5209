/*
 * Checks the two places that show tasks, the strip of cells in the game view and the panel of
 * rows, along with the badge that counts finished tasks. Both list the current task of each
 * category, so the tests set task states, collect through a panel row and compare the ids and
 * texts on each side. Others measure screen rectangles to see that cells, and the tutorial card
 * when it is up, stack without overlap and keep their places after a rebuild.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Economy/Planets/PlanetDataController.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Animator.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Galaxy/GalaxyTexts.h"
#include "Tasks/Panel/TaskTexts.h"
#include "Tasks/Tutorial/TutorialTaskView.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "TaskViewsFixture.h"

namespace Testing {
namespace {

namespace TaskTexts = Ondara::Tasks::UI::TaskTexts;

// A missing view or one without a task gives -1, so a gap shows in the compared list instead of
// crashing the test.
std::vector<int> Ids(const auto& views) {
    std::vector<int> ids;
    for (const auto* view : views) ids.push_back(view != nullptr && view->task != nullptr ? view->task->Id : -1);
    return ids;
}

Engine::ScreenRect ScreenRectOf(Engine::GameObject& object) { return Engine::RectTransform::Of(&object)->screenRect(); }

// Each rect wholly under the one before it, on screen (y grows downwards).
void ExpectStackedTopDown(const std::vector<Engine::ScreenRect>& rects) {
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const Engine::ScreenRect& above = rects[i - 1];
        const Engine::ScreenRect& below = rects[i];
        // A box without height would pass the check below without really being laid out.
        EXPECT_GT(below.h, 0) << "box " << i;
        // Half a pixel of overlap is allowed for rounding.
        EXPECT_LE(above.y + above.h, below.y + 0.5f) << "box " << i << " reaches up over the one above it";
    }
}

TEST_F(TaskViewsTest, AFreshGameShowsTheFirstTaskOfEachCategoryWithoutABadge) {
    Start();
    const auto cells = StripCells();
    EXPECT_EQ(Ids(cells), (std::vector<int>{8, 38, 68}));
    for (const TaskBarCellView* cell : cells) {
        EXPECT_FALSE(cell->descriptionText->text.empty());
        // Looks for a space because a text key such as ach_population has none.
        EXPECT_NE(cell->descriptionText->text.find(' '), std::string::npos) << "a sentence, not a key: " << cell->descriptionText->text;
        EXPECT_TRUE(cell->progressBar->gameObject()->activeSelf());
        EXPECT_EQ(cell->backgroundImage->color, cell->passiveBackgroundColor);
        EXPECT_NE(cell->progressText->text.find(" / "), std::string::npos);
    }
    EXPECT_FALSE(BadgeShown());
    OpenPanel();
    EXPECT_EQ(Ids(PanelRows()), (std::vector<int>{8, 38, 68}));
}

TEST_F(TaskViewsTest, TheBadgeCountsTheTasksReadyToCollectAndPulsesAtEachChange) {
    Start({{8, COMPLETED}, {38, COMPLETED}, {68, COMPLETED}});
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(BadgeText(), "3");
    Engine::Animator* pulse = TaskBarController::Instance->taskCollectableCountParentAnimator.Get();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->currentState(), TaskBarController::BADGE_ANIMATION);
    for (const TaskBarCellView* cell : StripCells()) {
        EXPECT_EQ(cell->backgroundImage->color, cell->activeBackgroundColor);
        EXPECT_FALSE(cell->progressBar->gameObject()->activeSelf());
    }
    // While the count stays, the pulse is not played again.
    engine.RunFor(2);
    // After two seconds of an unchanged count the state has been running for at least 0.6 seconds.
    // A pulse restarted in each frame would stay near 0.
    EXPECT_GE(pulse->stateTime(), 0.6f);

    OpenPanel();
    PanelRows().at(0)->Collect();
    ASSERT_TRUE(engine.RunUntil([&] { return BadgeText() == "2"; }, 5));
    // Slightly less than the 0.6 compared below: a pulse restarted by the new count is still under
    // it, while the old one passed it long ago. The time also lets the next task come into the
    // strip and panel.
    engine.RunFor(0.55);
    EXPECT_LT(pulse->stateTime(), 0.6f) << "the new count pulses";
    EXPECT_EQ(Ids(StripCells()), (std::vector<int>{9, 38, 68}));
    EXPECT_EQ(Ids(PanelRows()), (std::vector<int>{9, 38, 68}));
}

TEST_F(TaskViewsTest, TheLastTaskOfACategoryStaysOnTheStripOnceCollectedButLeavesThePanel) {
    // Puts the third category at its last task, 97, finished but not yet collected.
    Start(CollectedUpTo(68, 97, COMPLETED));
    OpenPanel();
    ASSERT_EQ(Ids(PanelRows()), (std::vector<int>{8, 38, 97}));
    PanelRows().at(2)->Collect();
    engine.RunFor(2);
    EXPECT_EQ(TaskAt(97)->Status, TaskStatus::COLLECTED);
    // With no task to follow 97, the panel has one row fewer, while the strip checked below keeps
    // its three cells.
    EXPECT_EQ(Ids(PanelRows()), (std::vector<int>{8, 38}));
    const auto cells = StripCells();
    ASSERT_EQ(Ids(cells), (std::vector<int>{8, 38, 97}));
    EXPECT_EQ(cells[2]->backgroundImage->color, cells[2]->passiveBackgroundColor);
    EXPECT_TRUE(cells[2]->progressBar->gameObject()->activeSelf());
    EXPECT_FALSE(BadgeShown());
}

TEST_F(TaskViewsTest, APlanetReadsAsItsMineralInThePanelAndAsItsNumberOnTheStrip) {
    // Task 22 asks for mining on planet 4, so its text has both an amount and a planet to fill in.
    Start(CollectedUpTo(8, 22));
    const TaskBarCellView* cell = StripCells().at(0);
    ASSERT_EQ(cell->task->Id, 22);
    OpenPanel();
    const TaskCellView* row = PanelRows().at(0);
    // Index 4 is the planet in the task's second variable, and its mineral name is what the panel
    // should show.
    const auto& planet = Ondara::Planets::PlanetDataController::Instance->planets.at(4);
    const std::string mineral = Ondara::GalaxyTexts::Localized("mineral_", planet);
    // An empty name would be found in any text and make the searches below meaningless.
    ASSERT_FALSE(mineral.empty());
    EXPECT_NE(row->taskNameText->text.find(mineral), std::string::npos) << row->taskNameText->text;
    EXPECT_EQ(cell->descriptionText->text.find(mineral), std::string::npos) << cell->descriptionText->text;
    EXPECT_NE(cell->descriptionText->text.find(TaskTexts::Amount(4)), std::string::npos) << cell->descriptionText->text;
    // Both placeholders must be replaced in both texts, whichever way the planet is written.
    for (const std::string placeholder : {"xxx", "yyy"}) {
        EXPECT_EQ(row->taskNameText->text.find(placeholder), std::string::npos) << row->taskNameText->text;
        EXPECT_EQ(cell->descriptionText->text.find(placeholder), std::string::npos) << cell->descriptionText->text;
    }
}

TEST_F(TaskViewsTest, ProgressReadsShownOverNecessaryAndNeverAboveIt) {
    Start();
    // The second case has more progress than needed, 25 of 20, and is cut to 20. The third shows
    // the thousands separator.
    const std::vector<std::pair<std::pair<float, float>, std::string>> cases = {
        {{5, 20}, "5 / 20"},
        {{25, 20}, "20 / 20"},
        {{0, 1500}, "0 / 1,500"},
    };
    for (const auto& [progress, text] : cases) EXPECT_EQ(TaskTexts::ProgressText(progress), text);
}

TEST_F(TaskViewsTest, TheAchievementsButtonOpensThePanelAndClosesItWhenOpen) {
    Start();
    auto* navigator = Ondara::GameSceneManager::Instance;
    TaskBarController::Instance->OpenTasks();
    engine.RunFor(1);
    EXPECT_TRUE(navigator->CheckSceneOpen(TaskBarController::PANEL_NAME));
    EXPECT_EQ(EventCount("Achievement_Button_Click"), 1);
    TaskBarController::Instance->OpenTasks();
    engine.RunFor(1);
    EXPECT_FALSE(navigator->IsAnySceneOpen());
    // Still 1 after the second press: closing the panel is not logged as a click.
    EXPECT_EQ(EventCount("Achievement_Button_Click"), 1);
}

// After the tutorial's last step its card, with the finished meteor task,
// stands on the strip again next to the cells: neither may cover the other,
// and once the card goes the cells take its place.
TEST_F(TaskViewsTest, TheTutorialCardAndTheStripsCellsNeverCoverEachOther) {
    Start({{8, COMPLETED}});
    auto* tutorial = Ondara::Tasks::Tutorial::TutorialUtils::Instance;
    ASSERT_NE(tutorial, nullptr);
    const std::vector<TaskBarCellView*> cells = StripCells();
    ASSERT_EQ(cells.size(), 3u);
    // Measured before the card is shown, as the place the first cell has to return to.
    const Engine::ScreenRect firstAlone = ScreenRectOf(*cells[0]->gameObject());

    // Task 7 is the tutorial's last one, the meteor task.
    TasksManager::Instance->SetActiveTutorialTask(7);
    tutorial->ShowTutorialTask();
    engine.RunFor(1.2);
    Engine::GameObject* card = tutorial->tutorialTaskView->gameObject();
    ASSERT_TRUE(card->activeInHierarchy());
    // The card goes first in the list, so the stacking check also demands that it stands above the
    // cells.
    std::vector<Engine::ScreenRect> shown{ScreenRectOf(*card)};
    for (const TaskBarCellView* cell : cells) shown.push_back(ScreenRectOf(*cell->gameObject()));
    ExpectStackedTopDown(shown);
    EXPECT_FLOAT_EQ(shown[0].y, firstAlone.y) << "the card takes the first cell's place under the header";

    tutorial->HideTutorialTask();
    // Gives the layout a moment to close the gap the card leaves.
    engine.RunFor(0.1);
    std::vector<Engine::ScreenRect> alone;
    for (const TaskBarCellView* cell : cells) alone.push_back(ScreenRectOf(*cell->gameObject()));
    ExpectStackedTopDown(alone);
    // The whole rectangle is compared, so the cell must get back its size as well as its place.
    EXPECT_EQ(alone[0], firstAlone) << "the cells move back up";
}

TEST_F(TaskViewsTest, TheStripRebuiltByACollectionShowsItsNewCellsInTheOldPlacesInThatFrame) {
    Start({{8, COMPLETED}});
    // Stores rectangles, not cells, because the collection replaces the cells with new ones.
    std::vector<Engine::ScreenRect> before;
    for (TaskBarCellView* cell : StripCells()) before.push_back(ScreenRectOf(*cell->gameObject()));
    OpenPanel();
    PanelRows().at(0)->Collect();
    // Stops as soon as the first cell shows task 9. No further frame is stepped before measuring,
    // so new cells laid out a frame late would be caught in the wrong place.
    ASSERT_TRUE(engine.RunUntil([&] { return StripCells().at(0)->task->Id == 9; }, 5));
    std::vector<Engine::ScreenRect> after;
    for (TaskBarCellView* cell : StripCells()) after.push_back(ScreenRectOf(*cell->gameObject()));
    EXPECT_EQ(after, before);
}

TEST_F(TaskViewsTest, TheToggleHidesAndShowsTheCells) {
    Start();
    // The area is looked up once and checked after each of two toggles, so the second must undo
    // the first on the same object.
    Engine::GameObject* area = TaskBarController::Instance->toggleArea.Get();
    TaskBarController::Instance->ToggleArea();
    EXPECT_FALSE(area->activeSelf());
    TaskBarController::Instance->ToggleArea();
    EXPECT_TRUE(area->activeSelf());
}

}  // namespace
}  // namespace Testing
