/*
 * Runs the life of the tasks from loading to payout. Awake starts two coroutines: one loads the
 * shared document and registers a storage key per task, the other waits for it, restores the
 * statuses, fills one active slot per category and starts the periodic check. A check moves a task
 * from not completed to completed; CollectRewards moves it on to collected, pays and puts the
 * category's next task into the slot. Each status change is written to the key store before its
 * event fires.
 */
#include "Tasks/Triggers/TasksManager.h"

#include <algorithm>
#include <stdexcept>

#include "Economy/KeyStore.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Tasks/Catalogue/TaskSerializer.h"

namespace Ondara::Tasks::Triggers {

using Enums::TaskStatus;

namespace {

constexpr const char* LOG_PREFIX = "[TasksManager] ";

// The numbers must match the enum values that CompleteTask and CollectRewards write as ints, or
// saved progress reads back as not completed.
TaskStatus StatusFromStore(int stored) {
    // A stored value is outside input: anything unknown counts as not completed.
    switch (stored) {
        case 1: return TaskStatus::COMPLETED;
        case 2: return TaskStatus::COLLECTED;
        default: return TaskStatus::NOT_COMPLETED;
    }
}

}  // namespace

void TasksManager::Awake() {
    LoadTasksAsync().Forget();
    StartWhenLoaded().Forget();
}

Engine::Task<void> TasksManager::LoadTasksAsync() {
    // The document outlives this manager: a later scene's manager works on the same tasks.
    const Engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    auto loading = Serialization::TaskSerializer::CachedData();
    std::shared_ptr<TasksYaml> document = co_await loading;
    // The manager may have been destroyed during the wait, so its members must not be touched
    // before this test. Without a document cachedData stays null, and TasksInitialized stays
    // false.
    if (!document || destroyed.IsCancellationRequested()) co_return;
    // This releases StartWhenLoaded, which needs the tasks, slots and keys set below. Nothing
    // suspends in between; a co_await added here could let it run on a half-filled manager.
    cachedData = document;
    tasks = document->Tasks;
    categoryActiveTasks.clear();
    // Each category gets an empty slot, the tutorial's included. Slot looks entries up and does
    // not add them, so a category left out here could not hold an active task.
    for (const CategoryPtr& category : document->Categories) categoryActiveTasks.emplace_back(category, nullptr);
    InitializeStoredKeys();
}

void TasksManager::InitializeStoredKeys() {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Model::Task& task = *tasks[i];
        task.Id = static_cast<int>(i);
        // The key comes from the task's position, so the third task is stored as "task_2".
        // Inserting or reordering tasks in the document would attach saved statuses to other
        // tasks.
        task.StoredKey = Storage::StoredKey{"task_" + std::to_string(i), true, Storage::StoredKeyType::INT};
        KeyStore().AddStoredKey(task.StoredKey);
    }
}

Engine::Task<void> TasksManager::StartWhenLoaded() {
    auto loaded = Engine::Async::WaitUntil([this] { return cachedData != nullptr; }, GetCancellationTokenOnDestroy());
    co_await loaded;
    LoadTaskStatus();
    // Set after the statuses are restored, because the tasks panel waits for this flag before it
    // reads the active tasks.
    tasksInitialized = true;
    CheckTaskProgressTask().Forget();
}

void TasksManager::LoadTaskStatus() {
    for (const TaskPtr& task : tasks) {
        task->Status = StatusFromStore(KeyStore().GetInt(task->StoredKey));
        // The task objects may have been used by an earlier scene's manager, so its last
        // measurement is cleared.
        task->CurrentValue = 0;
        if (IsTutorial(*task->Category) || task->Status == TaskStatus::COLLECTED) continue;
        // The first uncollected task in document order wins. With stored values 2, 1, 0 in a
        // category the second becomes active, completed and waiting to be collected. Tutorial
        // tasks were skipped above; SetActiveTutorialTask fills their slot.
        if (TaskPtr* slot = Slot(task->Category); slot != nullptr && *slot == nullptr) *slot = task;
    }
}

// Compares pointers, not names: two category objects with equal names are separate. The returned
// pointer leads into categoryActiveTasks and is valid until that vector changes its elements.
TasksManager::TaskPtr* TasksManager::Slot(const CategoryPtr& category) {
    for (auto& [key, active] : categoryActiveTasks) {
        if (key == category) return &active;
    }
    return nullptr;
}

TasksManager::TaskPtr TasksManager::GetActiveTask(const CategoryPtr& category) const {
    for (const auto& [key, active] : categoryActiveTasks) {
        if (key == category) return active;
    }
    return nullptr;
}

TasksManager::TaskPtr TasksManager::GetActiveTask(const std::string& categoryName) const {
    for (const auto& [key, active] : categoryActiveTasks) {
        if (key->Name == categoryName) return active;
    }
    throw std::out_of_range("no task category named \"" + categoryName + "\"");
}

std::vector<TasksManager::TaskPtr> TasksManager::GetActiveTasks(bool exceptTutorial) const {
    std::vector<TaskPtr> active;
    for (const auto& [category, task] : categoryActiveTasks) {
        if (exceptTutorial && IsTutorial(*category)) continue;
        active.push_back(task);
    }
    return active;
}

Engine::Task<void> TasksManager::CheckTaskProgressTask() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    auto firstWait = Engine::Async::Delay(FIRST_CHECK_SECONDS, Engine::DelayType::SCALED, token);
    co_await firstWait;
    while (true) {
        // A snapshot: a completion during the pass does not disturb it.
        std::vector<TaskPtr> snapshot;
        for (const auto& [category, task] : categoryActiveTasks) {
            if (task != nullptr) snapshot.push_back(task);
        }
        for (const TaskPtr& task : snapshot) {
            // A completed task keeps its slot until it is collected, so without the status test it
            // would be completed again at each pass.
            if (task->Status != TaskStatus::NOT_COMPLETED || failedTasks.count(task->Id) != 0) continue;
            try {
                task->CurrentValue = GetCurrentValue(*task);
                // A failure to work out the threshold lands in the same handler as a failed
                // measurement.
                if (IsTaskCompleted(*task, task->CurrentValue)) CompleteTask(*task);
            } catch (const std::exception& failure) {
                // One task that cannot be measured must not stop the others.
                failedTasks.insert(task->Id);
                Engine::Log::Error(std::string(LOG_PREFIX) + "Task " + std::to_string(task->Id) +
                                   " cannot be measured and is left out: " + failure.what());
            }
        }
        auto period = Engine::Async::Delay(CHECK_PERIOD_SECONDS, Engine::DelayType::SCALED, token);
        co_await period;
    }
}

bool TasksManager::IsTaskCompleted(const Model::Task& task, double currentValue) const {
    // Reaching the threshold exactly is enough. The comparison uses the doubles; GetTaskProgress
    // narrows to float for display.
    return currentValue >= GetNecessaryValue(task);
}

std::pair<float, float> TasksManager::GetTaskProgress(const Model::Task& task) const {
    const double necessary = GetNecessaryValue(task);
    // The measured value can fall after completion. With a threshold of 1000 money and 200 left
    // after spending, a completed task still shows 1000 of 1000. A collected task is measured
    // again.
    const double shown = task.Status == TaskStatus::COMPLETED ? necessary : GetCurrentValue(task);
    return {static_cast<float>(shown), static_cast<float>(necessary)};
}

// The caller must pass a task that is not completed yet, as the progress loop does. The status is
// not tested here, and a collected task would go back to COMPLETED.
void TasksManager::CompleteTask(Model::Task& task) {
    task.Status = TaskStatus::COMPLETED;
    KeyStore().Set(task.StoredKey, static_cast<int>(TaskStatus::COMPLETED));
    // For the tutorial this re-reads the stored statuses and leaves the slot alone; an ordinary
    // category moves on when its task is collected.
    if (IsTutorial(*task.Category)) RefreshActiveTask(task.Category);
    Analytics::AnalyticsManager::AchievementCompletedEvent.Fire(task.Category->Name, task.Id);
    OnTaskComplete.Invoke(task);
}

void TasksManager::CollectRewards(Model::Task& task) {
    // Only a completed task pays, and only once.
    if (task.Status != TaskStatus::COMPLETED) return;
    // Changed before the payment and the event, so a second call for this task, even from a
    // listener, stops at the test above.
    task.Status = TaskStatus::COLLECTED;
    KeyStore().Set(task.StoredKey, static_cast<int>(TaskStatus::COLLECTED));
    LastCollectedTaskCategory = task.Category;
    // Runs before OnTaskCollect, so listeners that ask for the active task already get the next
    // one.
    RefreshActiveTask(task.Category);
    if (GameSoundManager* sound = GameSoundManager::Instance) sound->PlayTheSound("award", false, 0.05f, 0);
    PayReward(task);
    Analytics::AnalyticsManager::AchievementCollectedEvent.Fire(task.Category->Name, task.Id);
    OnTaskCollect.Invoke(task);
}

void TasksManager::PayReward(const Model::Task& task) {
    const double amount = task.Reward.RewardAmount;
    const Analytics::ResourceSource source("achievement", std::to_string(task.Id));
    switch (task.Reward.RewardType) {
        case Enums::TaskRewardType::SCIENCE_POINT:
            if (PrestigeManager* prestige = PrestigeManager::Instance) prestige->prestigeGathered += amount;
            return;
        case Enums::TaskRewardType::GEM:
            if (RewardEffectView* effect = RewardEffectView::Instance) effect->GiveGemWithAnimation(amount, Engine::Vector3::zero(), source, false);
            return;
        case Enums::TaskRewardType::MONEY:
            if (RewardEffectView* effect = RewardEffectView::Instance) effect->GiveMoneyWithAnimation(amount, Engine::Vector3::zero(), source);
            return;
    }
    // Each known type returns from its case, so just a value outside the enum gets here.
    throw std::out_of_range("unknown task reward type");
}

// Puts the category's first uncollected task into its slot and stops there. When all are collected
// the slot keeps the task it had, now COLLECTED, which is why the panel filters on that status.
void TasksManager::RefreshActiveTask(const CategoryPtr& category) {
    TaskPtr* slot = Slot(category);
    for (const TaskPtr& task : tasks) {
        if (task->Category != category) continue;
        // Statuses only move forward: a write refused while saving is off must
        // not bring back a task that was collected.
        task->Status = std::max(task->Status, StatusFromStore(KeyStore().GetInt(task->StoredKey)));
        // The tutorial is left out because its slot is set by position, not by which task is still
        // uncollected.
        if (slot != nullptr && !IsTutorial(*category) && task->Status != TaskStatus::COLLECTED) {
            *slot = task;
            return;
        }
    }
}

// Positions count among the tutorial tasks in document order and are not Ids: if those tasks have
// Ids 4 and 7, index 1 selects 7. Before the document is loaded the list is empty and the call
// throws, even for -1.
void TasksManager::SetActiveTutorialTask(int index) {
    std::vector<TaskPtr> tutorialTasks;
    for (const TaskPtr& task : tasks) {
        if (IsTutorial(*task->Category)) tutorialTasks.push_back(task);
    }
    if (tutorialTasks.empty()) throw std::out_of_range("the task document has no tutorial task");
    // One task is enough to find the slot, as the tutorial tasks are taken to share a single
    // category object.
    TaskPtr* slot = Slot(tutorialTasks.back()->Category);
    if (slot == nullptr) throw std::out_of_range("the tutorial category is not one of the document's");
    if (index == -1) {
        *slot = nullptr;
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= tutorialTasks.size()) {
        throw std::out_of_range("no tutorial task at " + std::to_string(index));
    }
    *slot = tutorialTasks[static_cast<std::size_t>(index)];
}

}  // namespace Ondara::Tasks::Triggers
