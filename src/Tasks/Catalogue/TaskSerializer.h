#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Tasks::Serialization {

// Reads the task document once per app run: the remote "tasksyaml" when it
// holds a sound document, else the built-in resource. The document and its
// task objects stay for the rest of the run, across scene loads.
class TaskSerializer {
public:
    using TasksYaml = Tasks::TasksYaml;
    static constexpr const char* ResourcesTasksPath = "Ondara/Tasks/tasks";
    static constexpr const char* REMOTE_KEY = "tasksyaml";
    static constexpr double REMOTE_WAIT_SECONDS = 5;

    static TaskSerializer& Instance();

    // The built-in document's text; empty (and tried again next time) when missing.
    static std::optional<std::string> TasksYamlFile();
    // The document of this run, loaded on the first call; null when neither
    // the remote text nor the resource gives a sound document.
    static Engine::Task<std::shared_ptr<TasksYaml>> CachedData();
    Engine::Task<void> LoadTasks();

    // A document read from text: the document when it fits the format, else
    // the reason it was refused.
    struct ReadResult {
        std::shared_ptr<TasksYaml> document;
        std::string error;
    };
    static ReadResult Read(const std::string& text);
};

}  // namespace Ondara::Tasks::Serialization
