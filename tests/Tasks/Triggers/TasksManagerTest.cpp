/*
 * Checks how the tasks manager measures, completes, pays and stores tasks, inside a full game
 * scene. Tests set game values directly or swap in a task copy with an easier threshold, then
 * either ask the manager for its numbers or let game time pass so that its own evaluation runs. A
 * status goes from not completed to completed to collected, and is followed both in memory and in
 * the key store. Keys meant to affect loading must be written before the tasks are started.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Tasks/Catalogue/TaskSerializer.h"
#include "Tasks/TasksSceneBuilder.h"
#include "Tasks/Triggers/TasksManager.h"
#include "World/Turret/BoostManagement.h"

namespace Testing {
namespace {

using Ondara::Tasks::Triggers::TasksManager;
using namespace Ondara::Tasks::Enums;
using TaskPtr = TasksManager::TaskPtr;

// Adds task helpers to the economy scene. The manager pointer stays null until StartTasks has run,
// so Task, Stored, WithThreshold and Activate depend on that call.
class TasksManagerTest : public EconomyTest {
protected:
    // The game scene with the tasks, past the document's five-second wait
    // (no remote configuration) and the first evaluation.
    void StartTasks() {
        BuildScene();
        Ondara::AddTasksToGameScene();
        manager = TasksManager::Instance;
        ASSERT_TRUE(engine.RunUntil([this] { return manager->TasksInitialized(); }, 10));
        engine.RunFor(TasksManager::FIRST_CHECK_SECONDS);
    }

    TaskPtr Task(int position) const { return manager->tasks.at(static_cast<std::size_t>(position)); }
    // A copy of a document task whose first threshold is set to the value given.
    TaskPtr WithThreshold(int position, double threshold) const {
        // The copy keeps the document task's StoredKey and Category, so completing it writes the
        // same key and Activate finds the same slot, while the entry in the manager's list keeps
        // its own threshold and status.
        auto task = std::make_shared<Ondara::Tasks::Model::Task>(*Task(position));
        task->Variables.at(0).Value = threshold;
        return task;
    }
    int Stored(int position) const { return database->GetInt(Task(position)->StoredKey); }
    void Activate(const TaskPtr& task) {
        // Only the active slot changes; the manager's task list is untouched. A category without a
        // slot leaves everything as it was.
        for (auto& [category, active] : manager->categoryActiveTasks) {
            if (category == task->Category) active = task;
        }
    }

    TasksManager* manager = nullptr;
};

// Four slots come back: three categories starting at tasks 8, 38 and 68, then the tutorial's,
// which is null until a tutorial task is set. Passing true leaves three entries. An empty but
// known slot yields null, whereas an unknown category name throws.
TEST_F(TasksManagerTest, AFreshGameShowsTheFirstTaskOfEachCategoryAndNoTutorialTask) {
    StartTasks();
    const std::vector<TaskPtr> active = manager->GetActiveTasks(false);
    ASSERT_EQ(active.size(), 4U);
    EXPECT_EQ(active[0]->Id, 8);
    EXPECT_EQ(active[1]->Id, 38);
    EXPECT_EQ(active[2]->Id, 68);
    EXPECT_EQ(active[3], nullptr);
    EXPECT_EQ(manager->GetActiveTasks(true).size(), 3U);
    EXPECT_EQ(manager->GetActiveTask("Tutorial"), nullptr);
    EXPECT_THROW(manager->GetActiveTask("Category_9"), std::out_of_range);
    EXPECT_TRUE(database->FindStoredKey("task_97").has_value());
}

TEST_F(TasksManagerTest, EachTriggerMeasuresItsGameValue) {
    StartTasks();
    struct Row {
        int position;
        std::function<void()> setUp;
        double current;
        double necessary;
    };
    auto* story = Ondara::StoryManager::Instance;
    auto* prestige = Ondara::PrestigeManager::Instance;
    // Rows share one scene and run in order, so values set by one row remain for the next. Task 0
    // adds both astronaut counts, 12 + 3 = 15. Task 22 reads the mineral only at the right map
    // index: 300 at index 4, but 0 at index 3. Task 69 turns a flag into a number, so a set flag
    // reads as the largest int and a cleared one as 0.
    const std::vector<Row> rows = {
        {0, [&] { wallet->astronautNum = 12; wallet->walkingnum = 3; }, 15, 20},
        {4, [&] { research->totalResearchNum = 7; }, 7, 10},
        {8, [&] { story->mapIndex = 0; }, 0, 1},
        {8, [&] { story->mapIndex = 2; }, 2, 1},
        {22, [&] { story->mapIndex = 4; wallet->mineralAsKg = 300; }, 300, 1000000},
        {22, [&] { story->mapIndex = 3; wallet->mineralAsKg = 300; }, 0, 1000000},
        {74, [&] { prestige->prestigeGathered = 4; prestige->prestigeStable = 3; }, 7, 10},
        {69, [&] { database->Set(LocalData::TurretIap, 1); }, std::numeric_limits<int>::max(), 1},
        {69, [&] { database->Set(LocalData::TurretIap, 0); }, 0, 1},
        {68, [&] { database->Set(LocalData::SantaCounter, 3); }, 3, 1},
        {14, [&] { database->Set(LocalData::PersistentRocketLaunchCount, 42); }, 42, 100},
        {10, [&] { wallet->astroMultiplier = 2.5; }, 2.5, 15},
        {40, [&] { wallet->maxWalkingAstronaut = 9; }, 9, 150},
    };
    // No game time passes between set-up and measurement, so the running economy cannot shift the
    // values. The position is printed to tell which row failed.
    for (const Row& row : rows) {
        row.setUp();
        EXPECT_DOUBLE_EQ(manager->GetCurrentValue(*Task(row.position)), row.current) << row.position;
        EXPECT_DOUBLE_EQ(manager->GetNecessaryValue(*Task(row.position)), row.necessary) << row.position;
    }
}

TEST_F(TasksManagerTest, TierVehicleAndColonyTriggersCountOverTheirLists) {
    StartTasks();
    // The last tier of the basic research: levels bought against levels there are.
    const double lastTier = static_cast<double>(research->tierList.size() - 1);
    // With two levels bought on each item, the expected count is twice the number of items, and
    // the most possible is the sum of their maximums.
    double bought = 0, most = 0;
    for (const auto& item : research->tierList.back().tierSpec) {
        item->currentResearchNum = 2;
        bought += 2;
        most += item->maxResearchNum;
    }
    // Task 19's first variable is a tier index, not a count, so its necessary value comes from the
    // tier itself. Task 13 has the count first and the tier second, which is why its second
    // variable is set as well.
    auto completion = WithThreshold(19, lastTier);
    auto countOnTier = WithThreshold(13, 15);
    countOnTier->Variables.at(1).Value = lastTier;
    EXPECT_DOUBLE_EQ(manager->GetCurrentValue(*completion), bought);
    EXPECT_DOUBLE_EQ(manager->GetNecessaryValue(*completion), most);
    EXPECT_DOUBLE_EQ(manager->GetCurrentValue(*countOnTier), bought);
    EXPECT_DOUBLE_EQ(manager->GetNecessaryValue(*countOnTier), 15);
    // One past the last index: a tier that does not exist throws instead of measuring as 0.
    auto pastTheTiers = WithThreshold(19, lastTier + 1);
    EXPECT_THROW(manager->GetCurrentValue(*pastTheTiers), std::out_of_range);

    // Vehicles: spots holding one, and spots at a level or above.
    ASSERT_GE(fleet->carSpotList.size(), 3U);
    // Levels 6, 7 and 2 make three occupied spots for task 73, but only two for task 80, whose
    // level bar must therefore lie above 2 and no higher than 6.
    fleet->carSpotList[0]->carLevel = 6;
    fleet->carSpotList[1]->carLevel = 7;
    fleet->carSpotList[2]->carLevel = 2;
    EXPECT_DOUBLE_EQ(manager->GetCurrentValue(*Task(73)), 3);
    EXPECT_DOUBLE_EQ(manager->GetCurrentValue(*Task(80)), 2);

    // No colony built: 0 / 0 never reaches a threshold.
    for (auto& slot : colonies->coloniesHouses) slot.colonyLevel = 0;
    // The average over no colonies is NaN, which compares false with every threshold. It needs
    // isnan because NaN does not even equal itself.
    const double average = manager->GetCurrentValue(*Task(45));
    EXPECT_TRUE(std::isnan(average));
    EXPECT_FALSE(manager->IsTaskCompleted(*Task(45), average));
}

TEST_F(TasksManagerTest, TriggersWithoutAMeasurementFail) {
    StartTasks();
    auto video = WithThreshold(9, 1);
    // A new trigger is assigned rather than the existing one renamed, since the copied pointer may
    // still lead to the trigger of the manager's own task 9.
    video->Trigger = std::make_shared<Ondara::Tasks::Model::TaskTrigger>();
    video->Trigger->Name = TaskTriggerType::VideoBoost;
    EXPECT_THROW(manager->GetCurrentValue(*video), std::logic_error);
    // The necessary value is read from the task's variables, so it is available even when the
    // current value cannot be measured.
    EXPECT_DOUBLE_EQ(manager->GetNecessaryValue(*video), 1);
    video->Trigger->Name = TaskTriggerType::MeteorMoneyEarn;
    EXPECT_THROW(manager->GetCurrentValue(*video), std::logic_error);
}

TEST_F(TasksManagerTest, ATaskCompletesAtItsThresholdAndIsPaidOnceWhenCollected) {
    StartTasks();
    auto* prestige = Ondara::PrestigeManager::Instance;
    EXPECT_TRUE(manager->IsTaskCompleted(*Task(38), 500));  // exactly the threshold
    EXPECT_FALSE(manager->IsTaskCompleted(*Task(38), 499.99));

    // Category_2's first task pays 65000 money; here its threshold is already passed.
    TaskPtr task = WithThreshold(38, 0);
    // With a threshold of 0 the next evaluation completes the task, without playing up to the real
    // 500.
    Activate(task);
    engine.RunFor(1);
    ASSERT_EQ(task->Status, TaskStatus::COMPLETED);
    EXPECT_EQ(Stored(38), 1);
    EXPECT_EQ(EventCount("achievement_completed"), 1);

    const double moneyBefore = wallet->moneyNum;
    manager->CollectRewards(*task);
    manager->CollectRewards(*task);  // a second tap pays nothing
    engine.RunFor(3);  // the fly-in lands
    EXPECT_EQ(task->Status, TaskStatus::COLLECTED);
    EXPECT_EQ(Stored(38), 2);
    // Income keeps running during the three seconds, so the tolerance allows for it plus 1 for
    // rounding. A second payment would bring the difference to about 130000.
    EXPECT_NEAR(wallet->moneyNum - moneyBefore, 65000, 1 + wallet->moneyPerSec * 3);
    EXPECT_EQ(EventCount("achievement_collected"), 1);
    EXPECT_EQ(Played("award"), 1);
    // Collecting frees the slot for the next task of the category, here 39 after 38.
    EXPECT_EQ(manager->GetActiveTask(task->Category)->Id, 39);

    // A science-point reward goes to the gathered points at once.
    const double pointsBefore = prestige->prestigeGathered;
    // Unlike the money, the 9 points are checked with no game time run after collecting.
    TaskPtr science = WithThreshold(41, 0);
    Activate(science);
    engine.RunFor(1);
    ASSERT_EQ(science->Status, TaskStatus::COMPLETED);
    manager->CollectRewards(*science);
    EXPECT_DOUBLE_EQ(prestige->prestigeGathered - pointsBefore, 9);
}

TEST_F(TasksManagerTest, StatusesAreStoredAndOnlyMoveForward) {
    StartTasks();
    TaskPtr task = Task(8);
    // Completes the task directly, with no measurement, to have a stored 1 to start from.
    manager->CompleteTask(*task);
    EXPECT_EQ(Stored(8), 1);
    // A collection while saving is off is not stored, but is not undone either.
    database->DisableSaving = true;
    // Memory and store now differ on purpose: the task is collected while its key still says 1.
    // The repeated call below is refused by the status in memory, so the event count stays at 1.
    manager->CollectRewards(*task);
    EXPECT_EQ(Stored(8), 1);
    EXPECT_EQ(task->Status, TaskStatus::COLLECTED);
    manager->CollectRewards(*task);
    EXPECT_EQ(EventCount("achievement_collected"), 1);
    database->DisableSaving = false;
    // Collecting a task that is not completed does nothing.
    manager->CollectRewards(*Task(38));
    EXPECT_EQ(Task(38)->Status, TaskStatus::NOT_COMPLETED);
    EXPECT_EQ(Stored(38), 0);
}

TEST_F(TasksManagerTest, OneTaskThatCannotBeMeasuredIsLoggedOnceAndTheOthersGoOn) {
    StartTasks();
    auto broken = WithThreshold(9, 1);
    broken->Trigger = std::make_shared<Ondara::Tasks::Model::TaskTrigger>();
    broken->Trigger->Name = TaskTriggerType::VideoBoost;
    Activate(broken);
    // This goes into another category's slot than the broken task, so both are evaluated side by
    // side and a failure in one must not stop the other.
    Activate(WithThreshold(68, 0));  // completes at once
    engine.RunFor(2);
    EXPECT_EQ(manager->GetActiveTask(Task(68)->Category)->Status, TaskStatus::COMPLETED);
    EXPECT_EQ(broken->Status, TaskStatus::NOT_COMPLETED);
    // Two seconds of evaluation leave a single matching log line, so the failure is not reported
    // anew at each check.
    std::size_t lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("cannot be measured") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1U);
}

TEST_F(TasksManagerTest, TheTutorialSlotShowsOneTutorialTaskAtATime) {
    StartTasks();
    // Tutorial positions run from 0 to 7. A value of -1 empties the slot, and 8, the first
    // category task, is refused.
    manager->SetActiveTutorialTask(7);
    EXPECT_EQ(manager->GetActiveTask("Tutorial")->Id, 7);
    // One meteor taken down is enough for task 7. No copy is used here, so the manager's own task
    // changes status.
    Ondara::StatsManager::Instance->meteorTakeDowns = 1;
    engine.RunFor(1);
    EXPECT_EQ(Task(7)->Status, TaskStatus::COMPLETED);
    manager->SetActiveTutorialTask(-1);
    EXPECT_EQ(manager->GetActiveTask("Tutorial"), nullptr);
    EXPECT_THROW(manager->SetActiveTutorialTask(8), std::out_of_range);
}

TEST_F(TasksManagerTest, ACompletedTaskIsCollectableAfterARestartWithoutANewMeasurement) {
    // Both keys are written before the scene exists, as an earlier session would have left them:
    // task 8 completed, task 38 collected. Task 8 therefore keeps its slot, ready to collect,
    // while the slot of 38 has moved on to 39.
    database->Set(Ondara::Storage::StoredKey{"task_8", true, Ondara::Storage::StoredKeyType::INT}, 1);
    database->Set(Ondara::Storage::StoredKey{"task_38", true, Ondara::Storage::StoredKeyType::INT}, 2);
    StartTasks();
    EXPECT_EQ(manager->GetActiveTask(Task(8)->Category)->Status, TaskStatus::COMPLETED);
    EXPECT_EQ(manager->GetActiveTask(Task(38)->Category)->Id, 39);
}

}  // namespace
}  // namespace Testing
