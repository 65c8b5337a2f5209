/*
 * Queues scene loads and carries out at most one per Tick. LoadScene and LoadSceneAsync only check
 * the index and append to pending; Tick works on the front entry, and Activate clears the old
 * scene, builds the new one and raises the event. An asynchronous load still waiting for
 * permission to activate therefore also holds up the loads queued behind it.
 */
#include "Engine/Scene/SceneLoader.h"

#include <exception>
#include <stdexcept>

#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {
constexpr float ACTIVATION_PROGRESS = 0.9f;
// The scene that exists before any load: objects made before it belong here.
constexpr int FIRST_HANDLE = 1;
}  // namespace

SceneLoader::SceneLoader(ObjectRegistry& objects, TimeState& time)
    : objects(objects), time(time), active{-1, "", FIRST_HANDLE}, lastHandle(FIRST_HANDLE) {}

// Registering an index again replaces its name and builder.
void SceneLoader::RegisterScene(int buildIndex, std::string name, Builder builder) {
    scenes[buildIndex] = Registered{std::move(name), std::move(builder)};
}

const SceneLoader::Registered& SceneLoader::Find(int buildIndex) const {
    auto found = scenes.find(buildIndex);
    if (found == scenes.end()) {
        throw std::invalid_argument("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    }
    return found->second;
}

void SceneLoader::LoadScene(int buildIndex) {
    Find(buildIndex);
    pending.push_back(PendingLoad{buildIndex, nullptr});
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int buildIndex) {
    Find(buildIndex);
    auto operation = std::make_shared<AsyncOperation>();
    pending.push_back(PendingLoad{buildIndex, operation});
    return operation;
}

void SceneLoader::Tick() {
    if (pending.empty()) return;
    PendingLoad& load = pending.front();
    if (load.operation) {
        // With loadFrames at 5, the first tick reports 0.18 and the fifth 0.9; that fifth tick can
        // go straight on to activate.
        if (load.framesDone < loadFrames) {
            load.framesDone += 1;
            load.operation->ReportProgress(ACTIVATION_PROGRESS * static_cast<float>(load.framesDone) / static_cast<float>(loadFrames));
        }
        if (load.framesDone < loadFrames || !load.operation->allowSceneActivation()) return;
    }
    // Copy what is needed and drop the entry before activating: load refers into the queue, and
    // the builder may itself queue another load.
    const int buildIndex = load.buildIndex;
    const std::shared_ptr<AsyncOperation> operation = load.operation;
    pending.pop_front();
    Activate(buildIndex);
    if (operation) operation->Complete();
}

void SceneLoader::Activate(int buildIndex) {
    const Registered& scene = Find(buildIndex);
    objects.DestroySceneObjects();
    active = Scene{buildIndex, scene.name, ++lastHandle};
    time.levelLoadTime = time.time;
    try {
        if (scene.builder) scene.builder();
    } catch (const std::exception& error) {
        Log::Error("[SceneManager] Building scene '" + scene.name + "' failed: " + error.what());
    }
    // Raised even when the builder threw a std::exception, which is only logged.
    loadedEvent.Invoke(active);
}

}  // namespace Engine
