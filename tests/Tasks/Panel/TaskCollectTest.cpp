/*
 * Follows the collecting of a task's reward from the tap on a panel row to the payment. Each test
 * starts the game with chosen task states, opens the panel and calls Collect on a row, then runs
 * time on to look at the tap blocker, the task status, the wallet and the logged events. A
 * finished task stays COMPLETED while its animation plays and turns COLLECTED after it, so the
 * checks depend on how far the time has run.
 */
#include <gtest/gtest.h>

#include "Economy/Wallet/AnimalCreator.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "TaskViewsFixture.h"

namespace Testing {
namespace {

bool Blocked() { return Ondara::Tasks::Tutorial::TutorialUtils::Instance->fingerBlocker->activeSelf(); }

TEST_F(TaskViewsTest, CollectingATaskNotYetDoneOnlyTellsThePlayerSo) {
    Start();
    OpenPanel();
    TaskCellView* row = PanelRows().at(0);
    row->Collect();
    engine.RunFor(1);
    EXPECT_EQ(Played("lowfunds"), 1);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(row->task->Status, TaskStatus::NOT_COMPLETED);
    EXPECT_EQ(EventCount("achievement_collected"), 0);
}

// The finish animation plays behind the blocker; then the task is
// collected, its reward flies to the counter and the next task comes in.
TEST_F(TaskViewsTest, CollectingBlocksTapsUntilTheAnimationEndsThenPaysOnce) {
    Start(CollectedUpTo(68, 69, COMPLETED));  // 69 pays one gem
    OpenPanel();
    auto* wallet = Ondara::AnimalCreator::Instance;
    const double gems = wallet->diamondNum;
    // Rows follow the categories, so index 2 is the third one, where task 69 belongs.
    TaskCellView* row = PanelRows().at(2);
    ASSERT_EQ(row->task->Id, 69);
    row->Collect();
    row->Collect();  // a second tap before the blocker shows
    engine.Step();
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(row->CompletedAnimationRunning());
    EXPECT_EQ(TaskAt(69)->Status, TaskStatus::COMPLETED);
    engine.RunFor(1);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(TaskAt(69)->Status, TaskStatus::COLLECTED);
    EXPECT_EQ(EventCount("achievement_collected"), 1);
    engine.RunFor(3);
    // One gem more after two taps: the second must not pay again.
    EXPECT_DOUBLE_EQ(wallet->diamondNum, gems + 1);
    EXPECT_EQ(PanelRows().at(2)->task->Id, 70);
}

TEST_F(TaskViewsTest, AnAnimationThatNeverEndsHoldsTheBlockerThreeSecondsAtMost) {
    Start({{8, COMPLETED}});
    OpenPanel();
    TaskCellView* row = PanelRows().at(0);
    // At speed 0 the animation stands still, so just the time limit can end the wait.
    row->taskCellViewAnimator->speed = 0;
    row->Collect();
    // The two runs enclose the limit: still blocked at 2.8 seconds, free by 3.2.
    engine.RunFor(2.8);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(TaskAt(8)->Status, TaskStatus::COMPLETED);
    engine.RunFor(0.4);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(TaskAt(8)->Status, TaskStatus::COLLECTED);
}

TEST_F(TaskViewsTest, ClosingThePanelDuringTheAnimationStillCollectsAndReopensFresh) {
    Start({{38, COMPLETED}});
    OpenPanel();
    PanelRows().at(1)->Collect();
    engine.Step();
    TaskBarController::Instance->OpenTasks();  // closes it
    // Longer than the three-second limit, so the task is collected whether or not the animation
    // can end in a closed panel.
    engine.RunFor(3.5);
    EXPECT_EQ(TaskAt(38)->Status, TaskStatus::COLLECTED);
    EXPECT_FALSE(Blocked());
    OpenPanel();
    const auto rows = PanelRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->task->Id, 39);
    EXPECT_FALSE(rows[1]->CompletedAnimationRunning());
}

}  // namespace
}  // namespace Testing
