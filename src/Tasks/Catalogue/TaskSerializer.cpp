/*
 * Loads the task document and keeps it in a cache held by the engine's runtime. The first caller
 * of CachedData runs LoadTasks, callers arriving during the load wait for the loaded flag, and
 * later ones get the kept document at once. LoadTasks tries the remote text first and the built-in
 * resource second, both through Read. A load that finds no sound document also counts as loaded,
 * and CachedData then returns null without starting another.
 */
#include "Tasks/Catalogue/TaskSerializer.h"

#include "Engine/Async/Async.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Config/RemoteText.h"

namespace Ondara::Tasks::Serialization {

namespace {

constexpr const char* LOG_PREFIX = "[TaskSerializer] ";

// What the app run keeps of the document.
struct DocumentCache {
    TaskSerializer serializer;
    std::shared_ptr<TasksYaml> cached;
    std::optional<std::string> resourceText;
    bool loading = false;
    bool loaded = false;
};

DocumentCache& Cache() { return Engine::Runtime::Require().GetExtension<DocumentCache>(); }

}  // namespace

TaskSerializer& TaskSerializer::Instance() { return Cache().serializer; }

std::optional<std::string> TaskSerializer::TasksYamlFile() {
    DocumentCache& cache = Cache();
    if (!cache.resourceText) {
        cache.resourceText = Engine::Resources::LoadText(ResourcesTasksPath);
        if (!cache.resourceText) Engine::Log::Error("Task file couldn't find!");
    }
    return cache.resourceText;
}

Engine::Task<std::shared_ptr<TasksYaml>> TaskSerializer::CachedData() {
    if (!Cache().loaded) {
        if (Cache().loading) {
            auto loaded = Engine::Async::WaitUntil([] { return Cache().loaded; });
            co_await loaded;
        } else {
            auto load = Instance().LoadTasks();
            co_await load;
        }
    }
    co_return Cache().cached;
}

Engine::Task<void> TaskSerializer::LoadTasks() {
    // Set before the first wait, so a caller that arrives while the remote text is still awaited
    // joins this load instead of starting a second one.
    Cache().loading = true;
    auto remoteText = AwaitRemoteText(REMOTE_KEY, REMOTE_WAIT_SECONDS);
    const std::string remote = co_await remoteText;

    // A broken remote document must not leave the tasks and the tutorial waiting for ever.
    ReadResult result;
    // Blank remote text counts as none and leads to the built-in tasks without an error in the
    // log.
    if (!Engine::Text::TrimWhiteSpace(remote).empty()) {
        result = Read(remote);
        if (!result.document) {
            Engine::Log::Error(std::string(LOG_PREFIX) + "The remote tasks are refused (" + result.error +
                               "); the built-in tasks are used.");
        }
    }
    if (!result.document) {
        if (const std::optional<std::string> builtIn = TasksYamlFile()) {
            result = Read(*builtIn);
            if (!result.document) Engine::Log::Error(std::string(LOG_PREFIX) + "The built-in tasks are refused: " + result.error);
        }
    }

    DocumentCache& cache = Cache();
    // Set before loaded, which releases the waiting callers. The flag is raised after a failure
    // too, since they would otherwise wait without end.
    cache.cached = result.document;
    cache.loading = false;
    cache.loaded = true;
    if (!cache.cached) {
        Engine::Log::Warning("There are no tasks to load.");
        co_return;
    }
    Engine::Log::Info("Tasks have been successfully loaded!\n\nLoaded categories: " +
                      std::to_string(cache.cached->Categories.size()) +
                      "\nLoaded triggers: " + std::to_string(cache.cached->Triggers.size()) +
                      "\nLoaded tasks: " + std::to_string(cache.cached->Tasks.size()));
}

}  // namespace Ondara::Tasks::Serialization
