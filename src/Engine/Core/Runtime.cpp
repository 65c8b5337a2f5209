/*
 * Drives one engine instance: the constructor makes it the current one, Step advances the clock
 * and then runs the registry, the schedulers and the frame hooks in a fixed order, and the
 * destructor winds them down and gives the current slot back. Hooks of all phases share one sorted
 * list that RunHooks filters, so the list keeps its shape during a pass and is tidied when the
 * outermost pass ends.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>

#include "Engine/Platform/Log.h"

namespace Engine {

namespace {
// The engine's one global: the runtime the static facades reach. Atomic
// because MainThread::Post reads it from other threads.
std::atomic<Runtime*> current{nullptr};

std::uint32_t SeedFrom(const Runtime::Options& options) {
    if (options.randomSeed) return *options.randomSeed;
    return std::random_device{}();
}
}  // namespace

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(const Options& options)
    : randomGenerator(SeedFrom(options)),
      objectRegistry(*this),
      sceneLoader(objectRegistry, timeState),
      taskScheduler(timeState),
      coroutineScheduler(timeState),
      invokeScheduler(timeState) {
    sceneLoader.SetLoadFrames(options.sceneLoadFrames);
    // Published after the members are built, so a thread that reads current does not find a
    // half-made runtime.
    previous = current.exchange(this);
}

Runtime::~Runtime() {
    // Still current while the objects go, so their OnDestroy can use the facades.
    objectRegistry.DestroyEverything();
    coroutineScheduler.StopEverything();
    taskScheduler.AbandonAll();
    // Hooks go before the extensions they may refer to. Extensions then go newest first, so one
    // made earlier outlives those made after it.
    hooks.clear();
    while (!extensions.empty()) extensions.pop_back();
    // The slot changes only if it still holds this runtime: with A made before B, destroying B
    // makes A current again.
    Runtime* expected = this;
    current.compare_exchange_strong(expected, previous);
}

Runtime* Runtime::Current() { return current.load(); }

Runtime& Runtime::Require() {
    Runtime* runtime = current.load();
    if (runtime == nullptr) throw std::logic_error("No engine runtime exists");
    return *runtime;
}

void Runtime::Step(double unscaledDeltaSeconds) { Step(unscaledDeltaSeconds * timeState.timeScale, unscaledDeltaSeconds); }

void Runtime::Step(double deltaSeconds, double unscaledDeltaSeconds) {
    // The clock moves first, so scene loads and hooks already see this frame's time. A negative
    // delta counts as 0.
    TimeState& t = timeState;
    t.frameCount += 1;
    t.deltaTime = std::max(0.0, deltaSeconds);
    t.unscaledDeltaTime = std::max(0.0, unscaledDeltaSeconds);
    t.time += t.deltaTime;
    t.unscaledTime += t.unscaledDeltaTime;

    sceneLoader.Tick();
    RunHooks(FramePhase::INPUT);
    mainThreadQueue.Drain();
    objectRegistry.RunStart();

    t.fixedAccumulator += t.deltaTime;
    // Spends the gathered time in whole steps: with a fixedDeltaTime of 0.02 and 0.05 gathered,
    // two steps run and 0.01 stays for the next frame. EPSILON lets a sum that rounding left just
    // short still count as a step, and the max keeps that from leaving a negative rest.
    while (t.fixedAccumulator + TimeState::EPSILON >= t.fixedDeltaTime) {
        t.fixedAccumulator = std::max(0.0, t.fixedAccumulator - t.fixedDeltaTime);
        t.fixedStepCount += 1;
        t.inFixedStep = true;
        objectRegistry.RunFixedUpdate();
        coroutineScheduler.ResumeAfterFixedStep();
        t.inFixedStep = false;
    }

    objectRegistry.RunUpdate();
    coroutineScheduler.ResumeAfterUpdate();
    taskScheduler.Tick();
    invokeScheduler.Tick();
    RunHooks(FramePhase::TWEENS);
    objectRegistry.RunLateUpdate();
    Draw();
    coroutineScheduler.ResumeAtEndOfFrame();
    objectRegistry.FlushDestroys();
}

void Runtime::Draw() {
    frameDrawList.Clear();
    // Walking the UI and the world for a list nobody reads is most of a headless frame.
    if (rendererSlot != nullptr && !rendererSlot->ReadsDrawList()) return;
    RunHooks(FramePhase::DRAW);
    if (rendererSlot != nullptr) rendererSlot->Draw(frameDrawList);
}

void Runtime::SendApplicationPause(bool paused) { objectRegistry.SendPause(paused); }

void Runtime::SendApplicationFocus(bool focused) { objectRegistry.SendFocus(focused); }

void Runtime::SendApplicationQuit() { objectRegistry.SendQuit(); }

void Runtime::SendQuitEvents() {
    SendApplicationPause(true);
    SendApplicationFocus(false);
    SendApplicationQuit();
}

Runtime::HookId Runtime::AddFrameHook(FramePhase phase, FrameHook hook, int order) {
    const HookId id = ++lastHookId;
    Hook entry{id, phase, order, std::move(hook)};
    // Running hooks must not move: the new one joins after the pass.
    if (runningHooks > 0) {
        addedWhileRunning.push_back(std::move(entry));
    } else {
        InsertHook(std::move(entry));
    }
    return id;
}

void Runtime::InsertHook(Hook hook) {
    // Sorted by order, stable: after every hook of the same order.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), hook.order, [](int value, const Hook& h) { return value < h.order; });
    hooks.insert(at, std::move(hook));
}

// During a pass the hook is only marked, because erasing would shift the list under the loop in
// RunHooks and could destroy the function being run. A hook still waiting to join can go at once.
void Runtime::RemoveFrameHook(HookId id) {
    for (Hook& hook : hooks) {
        if (hook.id == id) hook.removed = true;
    }
    std::erase_if(addedWhileRunning, [id](const Hook& h) { return h.id == id; });
    if (runningHooks == 0) std::erase_if(hooks, [](const Hook& h) { return h.removed; });
}

void Runtime::RunHooks(FramePhase phase) {
    if (hooks.empty()) return;
    ++runningHooks;
    for (Hook& hook : hooks) {
        if (hook.phase != phase || hook.removed) continue;
        // A failing hook must not stop the others, nor skip the decrement below, which would leave
        // later additions waiting forever.
        try {
            hook.hook(*this);
        } catch (const std::exception& error) {
            Log::Error(std::string("[Engine] A frame hook failed: ") + error.what());
        } catch (...) {
            Log::Error("[Engine] A frame hook failed");
        }
    }
    // A hook may start another pass, so only the outermost one changes the list. A hook added
    // during INPUT thus joins before TWEENS of the same frame.
    if (--runningHooks > 0) return;
    std::erase_if(hooks, [](const Hook& h) { return h.removed; });
    for (Hook& added : addedWhileRunning) InsertHook(std::move(added));
    addedWhileRunning.clear();
}

}  // namespace Engine
