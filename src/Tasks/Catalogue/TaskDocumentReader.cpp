/*
 * Turns the YAML text of the task document into a TasksYaml, or into the reason why it is refused.
 * TaskSerializer::Read walks the top-level mapping, builds categories and triggers as it meets
 * them and holds the tasks back until both are registered in the Reader. A task names its
 * category, trigger and variable types by YAML aliases, which the Reader resolves to the shared
 * objects built from the anchored nodes. The helpers throw on an unknown key, a wrong shape or an
 * unusable value, and Read turns the first exception into the error text, so a partly read
 * document is not handed out.
 */
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "Tasks/Catalogue/TaskSerializer.h"

namespace Ondara::Tasks::Serialization {

namespace {

using namespace Model;

// Objects defined once in the document, found again through their aliases.
template <typename T>
class SharedDefinitions {
public:
    void Add(const YAML::Node& node, std::shared_ptr<T> object) { entries.emplace_back(node, std::move(object)); }
    // An alias and its anchor are the same node in yaml-cpp, and is() tests that identity, not
    // equal content. With "&pop {name: Population}" in the list, "trigger: *pop" finds the
    // trigger, while a task that spells out {name: Population} again is refused.
    std::shared_ptr<T> Find(const YAML::Node& alias, const char* what) const {
        for (const auto& [node, object] : entries) {
            if (node.is(alias)) return object;
        }
        throw std::runtime_error(std::string("a task's ") + what + " is not one of the listed ones (use an alias)");
    }

private:
    std::vector<std::pair<YAML::Node, std::shared_ptr<T>>> entries;
};

// Any scalar will do, so an unquoted 12 is taken as the text "12". A key with nothing after it
// holds a null, not a scalar, and is refused.
std::string Text(const YAML::Node& value, const std::string& key) {
    if (!value.IsScalar()) throw std::runtime_error("\"" + key + "\" is not a text");
    return value.Scalar();
}

// NAN stands for every kind of failure: a list or mapping leaves it untouched, and so does a
// scalar whose conversion throws. The isfinite check then refuses these together with .inf and
// .nan, which yaml-cpp would accept as doubles.
double Number(const YAML::Node& value, const std::string& key) {
    double number = NAN;
    try {
        if (value.IsScalar()) number = value.as<double>();
    } catch (const YAML::Exception&) {
    }
    if (!std::isfinite(number)) throw std::runtime_error("\"" + key + "\" is not a number");
    return number;
}

// The name has to match exactly, case included: "GEM" is a reward type, "gem" stops the reading.
template <typename E>
E EnumValue(const YAML::Node& value, const std::string& key) {
    const std::string name = Text(value, key);
    const auto parsed = Enums::ParseEnum<E>(name);
    if (!parsed) throw std::runtime_error("\"" + key + "\" has the unknown value \"" + name + "\"");
    return *parsed;
}

// Calls read(key, value) for every entry of a mapping; read returns false for a key it does not know.
void ForEachEntry(const YAML::Node& node, const char* what,
                  const std::function<bool(const std::string&, const YAML::Node&)>& read) {
    if (!node.IsMap()) throw std::runtime_error(std::string(what) + " is not a mapping");
    for (const auto& entry : node) {
        const std::string key = entry.first.as<std::string>();
        // Refusing the key instead of skipping it brings a misspelling to light. Otherwise
        // "rewardAmout" would quietly leave the reward at its default of 0.
        if (!read(key, entry.second)) throw std::runtime_error(std::string("unknown key \"") + key + "\" in " + what);
    }
}

void ForEachItem(const YAML::Node& node, const char* what, const std::function<void(const YAML::Node&)>& read) {
    // A key with nothing after it, such as "variables:", is a null node and counts as an empty
    // list.
    if (node.IsNull()) return;
    if (!node.IsSequence()) throw std::runtime_error(std::string("\"") + what + "\" is not a list");
    for (const auto& item : node) read(item);
}

// Holds what has to last from one entry to the next: the definitions for the alias lookup and the
// document built so far. Categories and triggers go into both as the same shared object, so a
// task's pointer equals the one in the document's list.
struct Reader {
    SharedDefinitions<TaskCategory> categories;
    SharedDefinitions<TaskTrigger> triggers;
    SharedDefinitions<TriggerVariableType> variableTypes;
    TasksYaml document;

    // A category without a name is accepted and keeps an empty one.
    void ReadCategory(const YAML::Node& node) {
        auto category = std::make_shared<TaskCategory>();
        ForEachEntry(node, "a category", [&](const std::string& key, const YAML::Node& value) {
            if (key != "name") return false;
            category->Name = Text(value, key);
            return true;
        });
        categories.Add(node, category);
        document.Categories.push_back(category);
    }

    // The types of all triggers go into one table, so a task's variable can alias a type defined
    // under any of them. Keys left out keep the defaults of TriggerVariableType.
    std::shared_ptr<TriggerVariableType> ReadVariableType(const YAML::Node& node) {
        auto type = std::make_shared<TriggerVariableType>();
        ForEachEntry(node, "a variable type", [&](const std::string& key, const YAML::Node& value) {
            if (key == "name") {
                type->Name = EnumValue<Enums::TriggerVariableTypeEnum>(value, key);
            } else if (key == "type") {
                type->Type = EnumValue<Enums::TriggerVariableValueType>(value, key);
            } else if (key == "textToReplace") {
                type->TextToReplace = Text(value, key);
            } else {
                return false;
            }
            return true;
        });
        variableTypes.Add(node, type);
        return type;
    }

    void ReadTrigger(const YAML::Node& node) {
        auto trigger = std::make_shared<TaskTrigger>();
        ForEachEntry(node, "a trigger", [&](const std::string& key, const YAML::Node& value) {
            if (key == "name") {
                trigger->Name = EnumValue<Enums::TaskTriggerType>(value, key);
            } else if (key == "variableTypes") {
                ForEachItem(value, "variableTypes", [&](const YAML::Node& item) {
                    trigger->VariableTypes.push_back(ReadVariableType(item));
                });
            } else {
                return false;
            }
            return true;
        });
        triggers.Add(node, trigger);
        document.Triggers.push_back(trigger);
    }

    TriggerVariableValue ReadVariable(const YAML::Node& node) const {
        TriggerVariableValue variable;
        ForEachEntry(node, "a task's variable", [&](const std::string& key, const YAML::Node& value) {
            if (key == "type") {
                variable.Type = variableTypes.Find(value, "variable type");
            } else if (key == "value") {
                variable.Value = Number(value, key);
            } else {
                return false;
            }
            return true;
        });
        // A left-out value stays 0, but a type has no usable default. With this check, Type is not
        // null in any variable of an accepted document.
        if (!variable.Type) throw std::runtime_error("a task's variable has no type");
        return variable;
    }

    // A reward holds no aliases, so the Reader's tables are not needed. Left-out keys give an
    // amount of 0 and the type MONEY.
    static TaskReward ReadReward(const YAML::Node& node) {
        TaskReward reward;
        ForEachEntry(node, "a reward", [&](const std::string& key, const YAML::Node& value) {
            if (key == "rewardAmount") {
                reward.RewardAmount = Number(value, key);
            } else if (key == "rewardType") {
                reward.RewardType = EnumValue<Enums::TaskRewardType>(value, key);
            } else {
                return false;
            }
            return true;
        });
        // A negative amount would take from the wallet what a reward should give.
        if (reward.RewardAmount < 0) throw std::runtime_error("a reward is negative");
        return reward;
    }

    // Aliases are resolved as the keys are read, so every category and trigger must be registered
    // before the first call. Variables and reward may be left out, while the checks at the end
    // make sure that each task of an accepted document has a category and a trigger.
    void ReadTask(const YAML::Node& node) {
        auto task = std::make_shared<Task>();
        ForEachEntry(node, "a task", [&](const std::string& key, const YAML::Node& value) {
            if (key == "category") {
                task->Category = categories.Find(value, "category");
            } else if (key == "trigger") {
                task->Trigger = triggers.Find(value, "trigger");
            } else if (key == "variables") {
                ForEachItem(value, "variables", [&](const YAML::Node& item) { task->Variables.push_back(ReadVariable(item)); });
            } else if (key == "reward") {
                task->Reward = ReadReward(value);
            } else {
                return false;
            }
            return true;
        });
        if (!task->Category) throw std::runtime_error("a task has no category");
        if (!task->Trigger) throw std::runtime_error("a task has no trigger");
        document.Tasks.push_back(task);
    }
};

}  // namespace

TaskSerializer::ReadResult TaskSerializer::Read(const std::string& text) {
    try {
        const YAML::Node root = YAML::Load(text);
        Reader reader;
        // Presence is noted apart from content: "tasks:" with nothing after it is seen and gives
        // no tasks, while a document without that key is refused below.
        bool seen[3] = {false, false, false};
        // The definitions come before the tasks that name them, whatever the order of the keys.
        YAML::Node tasks;
        // Empty text loads as a null node, which is no mapping, so it is refused here.
        ForEachEntry(root, "the document", [&](const std::string& key, const YAML::Node& value) {
            if (key == "categories") {
                seen[0] = true;
                ForEachItem(value, "categories", [&](const YAML::Node& item) { reader.ReadCategory(item); });
            } else if (key == "triggers") {
                seen[1] = true;
                ForEachItem(value, "triggers", [&](const YAML::Node& item) { reader.ReadTrigger(item); });
            } else if (key == "tasks") {
                seen[2] = true;
                // The node is a handle into the loaded tree, not a copy, so the aliases inside it
                // still match the registered definitions later.
                tasks = value;
            } else {
                return false;
            }
            return true;
        });
        const char* lists[3] = {"categories", "triggers", "tasks"};
        for (int i = 0; i < 3; ++i) {
            if (!seen[i]) throw std::runtime_error(std::string("the list \"") + lists[i] + "\" is missing");
        }
        ForEachItem(tasks, "tasks", [&](const YAML::Node& item) { reader.ReadTask(item); });
        return {std::make_shared<TasksYaml>(std::move(reader.document)), {}};
    } catch (const std::exception& failure) {
        return {nullptr, failure.what()};
    }
}

}  // namespace Ondara::Tasks::Serialization
