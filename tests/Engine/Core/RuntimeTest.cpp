/*
 * Drives the engine's runtime by hand through Testing::TestEngine: a test builds an engine, adds
 * behaviours or hooks, steps it by a chosen time and reads back what was logged or counted. Order
 * is checked by letting behaviours, frame hooks, posted calls and a renderer append words to one
 * shared Log that is compared as a whole, so a missing, extra or misplaced call fails. A log is
 * declared before its engine because objects still alive at teardown get OnDestroy then, and may
 * write to it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "support/HookRecorder.h"
#include "support/TestEngine.h"

using Engine::GameObject;
using Engine::Runtime;
using Log = std::vector<std::string>;

namespace {

// Writes a word at the places where a behaviour can run within a frame: its hooks, two coroutines
// and a task. It stays silent until recording is set, so warm-up frames leave no trace.
class FrameProbe : public Engine::Behaviour {
public:
    explicit FrameProbe(Log* log) : log(log) {}
    bool recording = false;
    Engine::CancellationTokenSource stop;

    // The three loops begin here, so a frame has to pass before they are waiting in their places.
    // The test therefore steps once before it records.
    void Start() override {
        StartCoroutine(EveryFrame());
        StartCoroutine(AtEndOfFrame());
        TaskLoop().Forget();
    }
    void FixedUpdate() override { Write("fixed"); }
    void Update() override { Write("update"); }
    void LateUpdate() override { Write("late"); }
    // Goes round Write on purpose: the probe that gets destroyed is never set to record, and its
    // end must still show in the log.
    void OnDestroy() override { log->push_back("destroy"); }

    void Write(const char* what) {
        if (recording) log->push_back(what);
    }

private:
    Engine::Coroutine EveryFrame() {
        while (true) {
            co_await Engine::NextFrame();
            Write("routine");
        }
    }
    Engine::Coroutine AtEndOfFrame() {
        while (true) {
            co_await Engine::WaitForEndOfFrame();
            Write("endOfFrame");
            // Moves the loop on to the next frame before it asks for an end of frame again, which
            // gives one word a frame.
            co_await Engine::NextFrame();
        }
    }
    Engine::Task<> TaskLoop() {
        // A task that uses its behaviour must end with it.
        const auto token = Engine::CancellationTokenSource::CreateLinkedTokenSource(stop.Token(), GetCancellationTokenOnDestroy()).Token();
        // The loop has no exit of its own. It ends through the token given to Yield, which is
        // linked both to stop and to the destruction of this behaviour.
        while (true) {
            co_await Engine::Async::Yield(token);
            Write("task");
        }
    }
    Log* log;
};

class RecordingRenderer : public Engine::Renderer {
public:
    explicit RecordingRenderer(Log* log) : log(log) {}
    // The command count goes into the word, so the log also shows whether the list was filled
    // before the renderer got it.
    void Draw(const Engine::DrawList& list) override { log->push_back("render:" + std::to_string(list.commands.size())); }

private:
    Log* log;
};

// Keeps the delta as read inside the hook, since the same call gives the frame's delta when made
// from outside a fixed step.
class FixedCounter : public Engine::Behaviour {
public:
    void FixedUpdate() override {
        ++steps;
        lastDelta = Engine::Time::deltaTime();
    }
    int steps = 0;
    float lastDelta = 0;
};

// An extension that reports its own end through pointers, because it cannot be asked once it is
// gone. They start as null, so GetExtension can make it without arguments and the test fills them
// in later.
struct Tracked {
    bool* destroyed = nullptr;
    bool* objectsGoneFirst = nullptr;
    ~Tracked() {
        if (destroyed) *destroyed = true;
        // Needs the runtime to be current still while its extensions are destroyed, as the object
        // count is read through it.
        if (objectsGoneFirst) *objectsGoneFirst = Runtime::Current()->objects().objectCount() == 0;
    }
};

}  // namespace

TEST(RuntimeTest, OneFrameRunsItsPhasesInOrder) {
    Log log;
    Testing::TestEngine engine;
    RecordingRenderer renderer(&log);
    Runtime& runtime = engine.runtime();
    runtime.SetRenderer(&renderer);
    auto* probe = GameObject::Create("probe")->AddComponent<FrameProbe>(&log);
    auto* doomed = GameObject::Create("doomed")->AddComponent<FrameProbe>(&log);
    runtime.AddFrameHook(Runtime::FramePhase::DRAW, [&](Runtime& r) {
        r.drawList().commands.emplace_back();
        if (probe->recording) log.push_back("draw");
    });
    // Hooks are registered in another order than they run in: DRAW comes first here and last in
    // the frame. The phase decides, not the registration.
    runtime.AddFrameHook(Runtime::FramePhase::TWEENS, [&](Runtime&) { probe->Write("tweens"); });
    runtime.AddFrameHook(Runtime::FramePhase::INPUT, [&](Runtime&) { probe->Write("input"); });
    // Lets Start run and the loops reach their waits. Whatever this frame wrote is thrown away.
    engine.Step(0.01);
    log.clear();

    probe->recording = true;
    Engine::MainThread::Post([&] { log.push_back("posted"); });
    // The delay of 0.01 is shorter than the coming frame of 0.02, so the call falls due within
    // that frame.
    probe->Invoke([&] { log.push_back("invoke"); }, 0.01f);
    Engine::Destroy(doomed->gameObject());
    engine.Step(0.02);

    // The frame of 0.02 holds one fixed step of 0.02, hence one "fixed". The count in "render:1"
    // shows that the list starts anew, since the warm-up frame had added a command too. Destroy
    // was asked for before the step, yet the object goes last.
    EXPECT_EQ(log, (Log{"input", "posted", "fixed", "update", "routine", "task", "invoke", "tweens", "late", "draw", "render:1",
                        "endOfFrame", "destroy"}));
    probe->stop.Cancel();
    // Gives the cancelled task a frame to end in while the engine still runs.
    engine.Step();
}

TEST(RuntimeTest, TheNullRendererGetsNoDrawListBuilt) {
    Log log;
    Testing::TestEngine engine;
    Runtime& runtime = engine.runtime();
    int drawHooks = 0;
    runtime.AddFrameHook(Runtime::FramePhase::DRAW, [&](Runtime& r) {
        ++drawHooks;
        r.drawList().commands.emplace_back();
    });

    engine.Step(0.01);  // no renderer: the list is built for whoever reads it
    EXPECT_EQ(drawHooks, 1);
    EXPECT_EQ(runtime.drawList().commands.size(), 1u);

    Engine::NullRenderer nothing;
    runtime.SetRenderer(&nothing);
    engine.Step(0.01);
    // Still 1: with a NullRenderer set the DRAW hooks are skipped altogether, not run and then
    // ignored.
    EXPECT_EQ(drawHooks, 1);
    EXPECT_TRUE(runtime.drawList().commands.empty()) << "last frame's list does not linger";

    RecordingRenderer renderer(&log);
    runtime.SetRenderer(&renderer);
    engine.Step(0.01);
    EXPECT_EQ(drawHooks, 2);
    EXPECT_EQ(log, (Log{"render:1"}));
    // The renderer is declared after the engine and so goes first; the runtime must not keep
    // pointing at it.
    runtime.SetRenderer(nullptr);
}

TEST(RuntimeTest, FixedStepsFollowScaledTimeAndStandStillAtScaleZero) {
    struct Case {
        float scale;
        int steps;
    };
    for (const Case c : {Case{1.0f, 50}, Case{0.5f, 25}, Case{0.0f, 0}, Case{2.0f, 100}}) {
        SCOPED_TRACE(c.scale);
        Testing::TestEngine engine;
        auto* counter = GameObject::Create("physics")->AddComponent<FixedCounter>();
        engine.SetTimeScale(c.scale);
        engine.RunFor(1.0);
        EXPECT_EQ(counter->steps, c.steps);
        // At scale zero no FixedUpdate runs, so lastDelta still has its initial 0 and says
        // nothing.
        if (c.steps > 0) {
            EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f) << "deltaTime inside FixedUpdate is the fixed step";
        }
    }
}

TEST(RuntimeTest, TimeFacadeReportsScaledAndUnscaledClocks) {
    Testing::TestEngine engine;
    Engine::Time::SetTimeScale(0.5f);
    // Two seconds in frames of 1/60 are 120 frames. At half speed each adds 1/120 to the scaled
    // clock, which ends at 1 while the unscaled ones end at 2.
    engine.RunFor(2.0);
    EXPECT_EQ(Engine::Time::frameCount(), 120);
    EXPECT_NEAR(Engine::Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 2.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::deltaTime(), 1.0f / 120, 1e-6f);
    EXPECT_NEAR(Engine::Time::unscaledDeltaTime(), 1.0f / 60, 1e-6f);
    // Scales outside 0 to 100 are clamped to the nearer end, not refused.
    Engine::Time::SetTimeScale(-3);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    Engine::Time::SetTimeScale(1000);
    EXPECT_EQ(Engine::Time::timeScale(), 100.0f);
}

TEST(RuntimeTest, ApplicationEventsReachActiveEnabledBehavioursOnly) {
    Log log;
    Testing::TestEngine engine;
    GameObject::Create("on")->AddComponent<Testing::HookRecorder>(&log, "on", false);
    GameObject::Create("off")->AddComponent<Testing::HookRecorder>(&log, "off", false)->gameObject()->SetActive(false);
    GameObject::Create("disabled")->AddComponent<Testing::HookRecorder>(&log, "disabled", false)->SetEnabled(false);
    log.clear();
    engine.runtime().SendQuitEvents();
    EXPECT_EQ(log, (Log{"on.Pause(true)", "on.Focus(false)", "on.Quit"}));

    // Sending the quit events does not itself count as a request to quit; the two are separate.
    EXPECT_FALSE(engine.runtime().QuitRequested());
    engine.runtime().RequestQuit();
    EXPECT_TRUE(engine.runtime().QuitRequested());
}

TEST(RuntimeTest, RandomIsDeterministicPerSeedAndKeepsItsRanges) {
    // Every call builds its own engine, which is gone again before the next call, so both runs
    // with seed 7 start from the same state.
    auto draw = [](std::uint32_t seed) {
        Testing::TestEngine::Options options;
        options.seed = seed;
        Testing::TestEngine engine(options);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Engine::Random::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));

    Testing::TestEngine engine;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = Engine::Random::Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2) << "the upper bound is excluded";
        seen.insert(value);
        const float f = Engine::Random::Range(2.5f, 3.0f);
        ASSERT_GE(f, 2.5f);
        ASSERT_LE(f, 3.0f);
        const float v = Engine::Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // A thousand draws are plenty to meet -1, 0 and 1 each at least once.
    EXPECT_EQ(seen.size(), 3u);
    // An empty range gives its lower bound. The next check does the same for a range of one value
    // at the very edge of int.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    EXPECT_EQ(Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1), std::numeric_limits<int>::min());

    Engine::Random::InitState(42);
    const float first = Engine::Random::value();
    Engine::Random::InitState(42);
    EXPECT_EQ(Engine::Random::value(), first);
}

TEST(RuntimeTest, FrameHooksRunByOrderAndCanBeRemovedWhileRunning) {
    Testing::TestEngine engine;
    Runtime& runtime = engine.runtime();
    Log log;
    // Captured by reference, because the id is known only after AddFrameHook has returned, while
    // the hook reads it later, when it runs.
    Runtime::HookId selfRemoving = 0;
    runtime.AddFrameHook(Runtime::FramePhase::TWEENS, [&](Runtime&) { log.push_back("late-order"); }, 10);
    selfRemoving = runtime.AddFrameHook(Runtime::FramePhase::TWEENS, [&](Runtime& r) {
        log.push_back("once");
        r.RemoveFrameHook(selfRemoving);
        // Its default order would place it before "late-order" in this very pass. It must wait for
        // the next frame, so changing the hooks during a pass does not alter what that pass runs.
        r.AddFrameHook(Runtime::FramePhase::TWEENS, [&](Runtime&) { log.push_back("added"); });
    });
    engine.Step();
    EXPECT_EQ(log, (Log{"once", "late-order"}));
    log.clear();
    engine.Step();
    EXPECT_EQ(log, (Log{"added", "late-order"}));
}

TEST(RuntimeTest, ExtensionsAreMadeOnceAndOutliveTheObjects) {
    bool destroyed = false;
    bool objectsGoneFirst = false;
    {
        Testing::TestEngine engine;
        Tracked& tracked = engine.runtime().GetExtension<Tracked>();
        EXPECT_EQ(&engine.runtime().GetExtension<Tracked>(), &tracked);
        EXPECT_EQ(engine.runtime().FindExtension<int>(), nullptr);
        tracked.destroyed = &destroyed;
        tracked.objectsGoneFirst = &objectsGoneFirst;
        // Without an object the count would be zero whatever the order of destruction, and the
        // flag would prove nothing.
        GameObject::Create("a");
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(objectsGoneFirst);
    EXPECT_EQ(Runtime::Current(), nullptr);
}
