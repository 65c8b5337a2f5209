#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Storage/StoredKey.h"
#include "Tasks/Catalogue/TaskEnums.h"

namespace Ondara::Tasks::Model {

// A task's category, its trigger and its variables' types are shared objects
// of the document: tasks point at them and are compared by identity.
struct TaskCategory {
    std::string Name;
};

struct TriggerVariableType {
    Enums::TriggerVariableTypeEnum Name = Enums::TriggerVariableTypeEnum::Population;
    Enums::TriggerVariableValueType Type = Enums::TriggerVariableValueType::INT;
    // The placeholder of the localized description that the value replaces.
    std::string TextToReplace;
};

struct TaskTrigger {
    Enums::TaskTriggerType Name = Enums::TaskTriggerType::Population;
    std::vector<std::shared_ptr<TriggerVariableType>> VariableTypes;
};

struct TriggerVariableValue {
    std::shared_ptr<TriggerVariableType> Type;
    double Value = 0;
};

struct TaskReward {
    double RewardAmount = 0;
    Enums::TaskRewardType RewardType = Enums::TaskRewardType::MONEY;
};

struct Task {
    std::shared_ptr<TaskCategory> Category;
    std::shared_ptr<TaskTrigger> Trigger;
    std::vector<TriggerVariableValue> Variables;
    TaskReward Reward;
    // Filled by the task manager, not by the document.
    Storage::StoredKey StoredKey;
    Enums::TaskStatus Status = Enums::TaskStatus::NOT_COMPLETED;
    double CurrentValue = 0;
    int Id = 0;
};

}  // namespace Ondara::Tasks::Model

namespace Ondara::Tasks {

// The whole task document: every category and trigger once, then the tasks in order.
struct TasksYaml {
    std::vector<std::shared_ptr<Model::TaskCategory>> Categories;
    std::vector<std::shared_ptr<Model::TaskTrigger>> Triggers;
    std::vector<std::shared_ptr<Model::Task>> Tasks;
};

}  // namespace Ondara::Tasks
