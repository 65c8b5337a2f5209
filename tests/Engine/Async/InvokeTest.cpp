/*
 * Tests delayed and repeating calls scheduled on a behaviour. Each test schedules callbacks that
 * count their runs, moves the engine's time forward and compares the counts, including after
 * cancelling, deactivating and destroying the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Behaviour.h"
#include "support/TestEngine.h"

using Engine::GameObject;

namespace {
// Empty, because scheduling comes with Behaviour itself.
class Caller : public Engine::Behaviour {};
}  // namespace

TEST(InvokeTest, DelayedCallsFollowScaledTime) {
    struct Case {
        float scale;
        int frames;  // for a one-second delay at 60 frames a second
    };
    // One scaled second at scale 0.25 takes four real ones, 240 frames.
    for (const Case c : {Case{1.0f, 60}, Case{0.5f, 120}, Case{0.25f, 240}}) {
        SCOPED_TRACE(c.scale);
        Testing::TestEngine engine;
        auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
        engine.SetTimeScale(c.scale);
        int calls = 0;
        caller->Invoke([&] { ++calls; }, 1.0f);
        EXPECT_TRUE(caller->IsInvoking());
        engine.StepFrames(c.frames - 1);
        EXPECT_EQ(calls, 0);
        engine.Step();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(caller->IsInvoking());
        engine.RunFor(2);
        EXPECT_EQ(calls, 1);
    }
}

TEST(InvokeTest, RepeatingCallsKeepTheirPeriodAndCanBeCancelled) {
    Testing::TestEngine engine;
    auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
    int repeats = 0;
    int once = 0;
    const Engine::InvokeHandle repeating = caller->InvokeRepeating([&] { ++repeats; }, 0.5f, 1.0f);
    const Engine::InvokeHandle single = caller->Invoke([&] { ++once; }, 2.0f);
    engine.RunFor(3.5);
    EXPECT_EQ(repeats, 4) << "at 0.5, 1.5, 2.5 and 3.5 s";
    EXPECT_EQ(once, 1);
    EXPECT_TRUE(caller->IsInvoking(repeating));
    EXPECT_FALSE(caller->IsInvoking(single));
    caller->CancelInvoke(repeating);
    engine.RunFor(2);
    EXPECT_EQ(repeats, 4);
    // A period of 0 is refused with an exception.
    EXPECT_THROW(caller->InvokeRepeating([] {}, 0, 0), std::invalid_argument);
}

TEST(InvokeTest, CallsGoOnWhileInactiveAndEndWithTheBehaviour) {
    Testing::TestEngine engine;
    auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
    int calls = 0;
    caller->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
    // Unlike coroutines, scheduled calls survive deactivation: 0.1 to 0.5 seconds gives 5 runs.
    // Destroying the behaviour is what ends them.
    caller->gameObject()->SetActive(false);
    engine.RunFor(0.5);
    EXPECT_EQ(calls, 5);
    Engine::Destroy(caller);
    engine.Step();
    engine.RunFor(1);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(engine.runtime().invokes().pendingCount(), 0u);
}

TEST(InvokeTest, ACallMayScheduleAndCancelOthers) {
    Testing::TestEngine engine;
    auto* caller = GameObject::Create("caller")->AddComponent<Caller>();
    int chained = 0;
    // Filled in only after the first call is scheduled. The lambda captures by reference, so it
    // sees the later handle when it runs.
    Engine::InvokeHandle doomed;
    caller->Invoke(
        [&] {
            caller->CancelInvoke(doomed);
            caller->Invoke([&] { ++chained; }, 0.1f);
        },
        0.1f);
    // Due at the same time as the call above but scheduled after it, so the earlier one runs first
    // and can still cancel it.
    doomed = caller->Invoke([&] { ADD_FAILURE() << "cancelled call ran"; }, 0.1f);
    engine.RunFor(0.5);
    EXPECT_EQ(chained, 1);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
}
