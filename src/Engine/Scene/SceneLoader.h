#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class ObjectRegistry;
struct TimeState;

// The runtime's scene state behind SceneManager: the registered builders,
// the active scene and the queue of loads. Loads run at the start of a frame
// (never in the middle of one), one after the other.
class SceneLoader {
public:
    using Builder = std::function<void()>;

    SceneLoader(ObjectRegistry& objects, TimeState& time);

    void RegisterScene(int buildIndex, std::string name, Builder builder);
    int sceneCount() const { return static_cast<int>(scenes.size()); }

    // Both throw std::invalid_argument for an index with no builder.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    const Scene& activeScene() const { return active; }
    Event<const Scene&>& sceneLoaded() { return loadedEvent; }

    // Frames an asynchronous load takes to reach 0.9 (at least 1).
    void SetLoadFrames(int frames) { loadFrames = frames < 1 ? 1 : frames; }

    // Called by the runtime at the start of each frame.
    void Tick();

private:
    struct Registered {
        std::string name;
        Builder builder;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;  // null: a plain LoadScene
        int framesDone = 0;
    };
    const Registered& Find(int buildIndex) const;
    void Activate(int buildIndex);

    ObjectRegistry& objects;
    TimeState& time;
    std::map<int, Registered> scenes;
    std::deque<PendingLoad> pending;
    Scene active;
    int lastHandle = 0;
    int loadFrames = 5;
    Event<const Scene&> loadedEvent;
};

}  // namespace Engine
