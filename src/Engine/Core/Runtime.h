#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Async/CoroutineScheduler.h"
#include "Engine/Async/InvokeScheduler.h"
#include "Engine/Async/MainThreadQueue.h"
#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/TypeKey.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"

namespace Engine {

class AudioBackend;
class ClockSource;
class PreferencesStore;

// One running instance of the engine: scenes, objects, clock, random
// generator and the schedulers of routines, tasks, delayed calls and posted
// work, plus slots for the platform services. The static facades (Time,
// Random, SceneManager, MainThread, GameObject::Create, ...) reach it through
// Runtime::Current(): the one global of the engine.
//
// A frame (Step): scene loads, clock, input hooks, main-thread queue, Start of
// new behaviours, fixed steps (FixedUpdate), Update, routines and tasks,
// delayed calls, tween hooks, LateUpdate, drawing (draw hooks, then the
// renderer; neither with the null renderer), end-of-frame routines, deferred
// destroys. Without a renderer the list is built for whoever reads drawList().
class Runtime {
public:
    struct Options {
        std::optional<std::uint32_t> randomSeed;  // none: a random seed
        int sceneLoadFrames = 5;
    };

    Runtime();
    explicit Runtime(const Options& options);
    // Destroys every object (OnDisable, OnDestroy), then stops what still waits.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and not yet destroyed; null if none.
    static Runtime* Current();
    // Throws std::logic_error when there is none.
    static Runtime& Require();

    // One frame; the scaled time is the unscaled time times the time scale.
    void Step(double unscaledDeltaSeconds);
    void Step(double deltaSeconds, double unscaledDeltaSeconds);

    // Application events, delivered at once to every active and enabled behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // What a clean exit sends: pause, focus lost, quit.
    void SendQuitEvents();

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Extension points for the layers built on the core (input, tweens, UI,
    // drawing). Hooks of a phase run by ascending order, then in the order added.
    enum class FramePhase { INPUT, TWEENS, DRAW };
    using FrameHook = std::function<void(Runtime&)>;
    using HookId = std::uint64_t;
    HookId AddFrameHook(FramePhase phase, FrameHook hook, int order = 0);
    void RemoveFrameHook(HookId id);

    // Filled by the DRAW hooks each frame, then handed to the renderer.
    DrawList& drawList() { return frameDrawList; }

    // Service slots; the runtime does not own what they point to.
    void SetRenderer(Renderer* value) { rendererSlot = value; }
    Renderer* renderer() const { return rendererSlot; }
    void SetAudioBackend(AudioBackend* value) { audioSlot = value; }
    AudioBackend* audioBackend() const { return audioSlot; }
    void SetPreferences(PreferencesStore* value) { preferencesSlot = value; }
    PreferencesStore* preferences() const { return preferencesSlot; }
    void SetClockSource(ClockSource* value) { clockSlot = value; }
    ClockSource* clockSource() const { return clockSlot; }

    // Per-runtime state of other engine layers (a tween manager, the input
    // state, ...), made on first use and destroyed with the runtime, after
    // the objects. T must be default-constructible.
    template <typename T>
    T& GetExtension();
    template <typename T>
    T* FindExtension() const;
    // The current runtime's extension of that type; null without a runtime or before its first use.
    template <typename T>
    static T* FindCurrentExtension() {
        const Runtime* runtime = Current();
        return runtime != nullptr ? runtime->FindExtension<T>() : nullptr;
    }

    // The handler for errors nobody awaits (see UnobservedErrors).
    std::function<void(const std::exception_ptr&)>& unobservedErrorHandler() { return errorHandler; }

    TimeState& time() { return timeState; }
    const TimeState& time() const { return timeState; }
    RandomGenerator& random() { return randomGenerator; }
    ObjectRegistry& objects() { return objectRegistry; }
    SceneLoader& scenes() { return sceneLoader; }
    MainThreadQueue& mainThread() { return mainThreadQueue; }
    TaskScheduler& tasks() { return taskScheduler; }
    CoroutineScheduler& coroutines() { return coroutineScheduler; }
    InvokeScheduler& invokes() { return invokeScheduler; }

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        int order;
        FrameHook hook;
        bool removed = false;
    };
    void InsertHook(Hook hook);
    void RunHooks(FramePhase phase);
    void Draw();

    Runtime* previous = nullptr;
    TimeState timeState;
    RandomGenerator randomGenerator;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> extensions;  // declared before the objects: freed after them
    ObjectRegistry objectRegistry;
    SceneLoader sceneLoader;
    MainThreadQueue mainThreadQueue;
    TaskScheduler taskScheduler;
    CoroutineScheduler coroutineScheduler;
    InvokeScheduler invokeScheduler;
    std::vector<Hook> hooks;
    std::vector<Hook> addedWhileRunning;
    HookId lastHookId = 0;
    int runningHooks = 0;
    DrawList frameDrawList;
    Renderer* rendererSlot = nullptr;
    AudioBackend* audioSlot = nullptr;
    PreferencesStore* preferencesSlot = nullptr;
    ClockSource* clockSlot = nullptr;
    std::function<void(const std::exception_ptr&)> errorHandler;
    bool quitRequested = false;
};

template <typename T>
T& Runtime::GetExtension() {
    if (T* found = FindExtension<T>()) return *found;
    auto made = std::make_shared<T>();
    T* raw = made.get();
    extensions.emplace_back(TypeKey<T>(), std::move(made));
    return *raw;
}

template <typename T>
T* Runtime::FindExtension() const {
    const void* key = TypeKey<T>();
    for (const auto& [type, extension] : extensions) {
        if (type == key) return static_cast<T*>(extension.get());
    }
    return nullptr;
}

}  // namespace Engine
