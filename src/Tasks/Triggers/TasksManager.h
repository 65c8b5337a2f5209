#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneSingleton.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Tasks::Triggers {

// Turns the task document into play: a stored status per task, one active
// task per category, measured twice a second, completed at its threshold and
// paid when the player collects it. Holds the tutorial's task slot too.
class TasksManager : public Engine::SceneSingleton<TasksManager> {
public:
    using TaskPtr = std::shared_ptr<Model::Task>;
    using CategoryPtr = std::shared_ptr<Model::TaskCategory>;

    static constexpr const char* TUTORIAL_CATEGORY = "Tutorial";
    static constexpr double FIRST_CHECK_SECONDS = 3;
    static constexpr double CHECK_PERIOD_SECONDS = 0.5;

    std::shared_ptr<TasksYaml> cachedData;
    std::vector<TaskPtr> tasks;
    // Every category of the document in its order, keyed by identity, with its active task or none.
    std::vector<std::pair<CategoryPtr, TaskPtr>> categoryActiveTasks;
    // The category collected last; the panel's entry animation clears it.
    CategoryPtr LastCollectedTaskCategory;

    Engine::Event<Model::Task&> OnTaskComplete;
    Engine::Event<Model::Task&> OnTaskCollect;

    bool TasksInitialized() const { return tasksInitialized; }

    TaskPtr GetActiveTask(const CategoryPtr& category) const;
    // The first category with that name; an unknown name throws std::out_of_range.
    TaskPtr GetActiveTask(const std::string& categoryName) const;
    // In category order, the empty slots included (callers skip them).
    std::vector<TaskPtr> GetActiveTasks(bool exceptTutorial) const;

    // Measurement by trigger: throws for a trigger that has none, a missing
    // manager or a task without the variables its trigger needs.
    double GetCurrentValue(const Model::Task& task) const;
    double GetNecessaryValue(const Model::Task& task) const;
    bool IsTaskCompleted(const Model::Task& task, double currentValue) const;
    // (shown value, necessary value): a completed task shows its threshold.
    std::pair<float, float> GetTaskProgress(const Model::Task& task) const;

    void CompleteTask(Model::Task& task);
    // Pays a completed task once; anything else is ignored.
    void CollectRewards(Model::Task& task);
    // -1 empties the tutorial slot; otherwise the tutorial task at that
    // position (from 0) is shown and measured. Out of range throws.
    void SetActiveTutorialTask(int index);

    static bool IsTutorial(const Model::TaskCategory& category) { return category.Name == TUTORIAL_CATEGORY; }

protected:
    void Awake() override;

private:
    Engine::Task<void> LoadTasksAsync();
    Engine::Task<void> StartWhenLoaded();
    Engine::Task<void> CheckTaskProgressTask();
    void InitializeStoredKeys();
    void LoadTaskStatus();
    void RefreshActiveTask(const CategoryPtr& category);
    TaskPtr* Slot(const CategoryPtr& category);
    void PayReward(const Model::Task& task);

    bool tasksInitialized = false;
    // Tasks whose measurement failed: logged once, then left out of the loop.
    std::set<int> failedTasks;
};

}  // namespace Ondara::Tasks::Triggers
