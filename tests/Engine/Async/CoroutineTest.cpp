/*
 * Tests the coroutine scheduler through a behaviour whose routines wait in different ways and
 * record how far they got. A test starts a routine, steps the engine by a known number of frames
 * and compares the counter, flag or log with what should have happened by then. Starting runs a
 * routine up to its first wait; from there on the engine resumes it. Further tests cover the ways
 * a routine ends: by finishing, by an error, by being stopped, or with its object deactivated or
 * destroyed. Guard objects inside the routines show when their frames are freed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Scene/AsyncOperation.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using Engine::Coroutine;
using Engine::GameObject;

namespace {

// Sets a flag when the routine's frame is freed.
struct FrameGuard {
    // Points to a flag owned by the test, which has to stay alive until the routine's frame is
    // gone.
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

// Collects the routines under test. Calling one only creates it; StartCoroutine or a co_await in
// another routine makes it run.
class Runner : public Engine::Behaviour {
public:
    int ticks = 0;
    bool done = false;
    std::vector<std::string> log;

    Coroutine Ticking(bool* freed) {
        // Lives in the coroutine frame. The loop never ends by itself, so the flag is set only
        // when the scheduler destroys the frame.
        FrameGuard guard{freed};
        while (true) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    }
    Coroutine Scaled(float seconds) {
        co_await Engine::WaitForSeconds(seconds);
        done = true;
    }
    Coroutine Realtime(float seconds) {
        co_await Engine::WaitForSecondsRealtime(seconds);
        done = true;
    }
    Coroutine Inner(bool* freed) {
        FrameGuard guard{freed};
        log.push_back("inner begins");
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        log.push_back("inner ends");
    }
    Coroutine Outer(bool* innerFreed) {
        log.push_back("outer begins");
        // The caller stays suspended until the nested routine has finished, and stopping the
        // caller frees both.
        co_await Inner(innerFreed);
        log.push_back("outer resumes");
    }
    Coroutine Failing() {
        co_await Engine::NextFrame();
        throw std::runtime_error("routine failed");
    }
    Coroutine Rethrowing() {
        try {
            // The error is thrown a frame later, inside the nested routine, and comes out of this
            // co_await, so an ordinary catch block can handle it.
            co_await Failing();
        } catch (const std::runtime_error&) {
            log.push_back("caught");
        }
    }
    Coroutine Conditions(const bool* flag) {
        // The condition reads the flag through its pointer each time it is checked, so the test
        // can change it between frames.
        auto until = Engine::WaitUntil([flag] { return *flag; });
        co_await until;
        log.push_back("until");
        auto whileSet = Engine::WaitWhile([flag] { return *flag; });
        co_await whileSet;
        log.push_back("while");
    }
    Coroutine AfterFixed() {
        co_await Engine::WaitForFixedUpdate();
        log.push_back("after fixed");
    }
    Coroutine DeactivatesItself() {
        co_await Engine::NextFrame();
        // Deactivation does not cut the running code short: the next line still runs, and the
        // routine is dropped at its following wait.
        gameObject()->SetActive(false);
        log.push_back("went on to its next wait");
        co_await Engine::NextFrame();
        log.push_back("never");
    }
    // The frame keeps only the reference, so the caller must hold the operation until the routine
    // is done.
    Coroutine AwaitsOperation(const Engine::AsyncOperation& operation) {
        co_await operation;
        log.push_back("operation done");
    }
    // Off by default, so that fixed steps do not fill the log of tests that compare it as a whole.
    bool logFixed = false;
    void FixedUpdate() override {
        if (logFixed) log.push_back("fixed");
    }
};

}  // namespace

TEST(CoroutineTest, WaitForSecondsFollowsScaledTimeAndRealtimeIgnoresIt) {
    struct Case {
        bool realtime;
        float scale;
        int frames;  // at 60 frames a second, to wait one second
    };
    // One scaled second at scale 0.5 takes two real ones, hence 120 frames. Realtime waits need 60
    // frames at any scale, even 0.
    for (const Case c : {Case{false, 1.0f, 60}, Case{false, 0.5f, 120}, Case{true, 0.5f, 60}, Case{true, 0.0f, 60}}) {
        SCOPED_TRACE(testing::Message() << (c.realtime ? "realtime" : "scaled") << " at " << c.scale);
        Testing::TestEngine engine;
        auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
        engine.SetTimeScale(c.scale);
        runner->StartCoroutine(c.realtime ? runner->Realtime(1.0f) : runner->Scaled(1.0f));
        // Stops one frame short, so the next step pins the end of the wait to an exact frame.
        engine.StepFrames(c.frames - 1);
        EXPECT_FALSE(runner->done);
        engine.Step();
        EXPECT_TRUE(runner->done);
    }
    Testing::TestEngine engine;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    engine.SetTimeScale(0);
    runner->StartCoroutine(runner->Scaled(0.1f));
    engine.RunFor(10);
    EXPECT_FALSE(runner->done) << "scaled waits stand still at time scale 0";
}

TEST(CoroutineTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    Testing::TestEngine engine;
    bool freedByDeactivation = false;
    bool freedByDestroy = false;
    auto* first = GameObject::Create("first")->AddComponent<Runner>();
    auto* second = GameObject::Create("second")->AddComponent<Runner>();
    first->StartCoroutine(first->Ticking(&freedByDeactivation));
    second->StartCoroutine(second->Ticking(&freedByDestroy));
    engine.StepFrames(3);
    EXPECT_EQ(first->ticks, 3);

    // Checked without a step in between: the frame is freed inside SetActive. For the destroyed
    // object the check comes only after further frames.
    first->gameObject()->SetActive(false);
    EXPECT_TRUE(freedByDeactivation) << "stopped at once";
    first->gameObject()->SetActive(true);
    Engine::Destroy(second->gameObject());
    engine.StepFrames(3);
    EXPECT_EQ(first->ticks, 3) << "reactivation does not resume it";
    EXPECT_TRUE(freedByDestroy);
    EXPECT_EQ(engine.runtime().coroutines().runningCount(), 0u);
}

TEST(CoroutineTest, StopCoroutineAndStopAllCoroutines) {
    Testing::TestEngine engine;
    bool freedA = false, freedB = false, freedC = false;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    // Only this handle is kept, so that stopping one routine can be told from stopping all three.
    const Engine::CoroutineHandle a = runner->StartCoroutine(runner->Ticking(&freedA));
    runner->StartCoroutine(runner->Ticking(&freedB));
    runner->StartCoroutine(runner->Ticking(&freedC));
    engine.Step();
    runner->StopCoroutine(a);
    EXPECT_TRUE(freedA);
    EXPECT_FALSE(freedB);
    engine.Step();
    // Three routines ticked in the first frame and two in the second, 5 in all.
    EXPECT_EQ(runner->ticks, 3 + 2);
    runner->StopAllCoroutines();
    EXPECT_TRUE(freedB && freedC);
}

TEST(CoroutineTest, NestedRoutinesRunInsideTheirCallerAndStopWithIt) {
    Testing::TestEngine engine;
    bool innerFreed = false;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(runner->Outer(&innerFreed));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer begins", "inner begins"})) << "runs at once up to the first wait";
    // The nested routine has two waits, so it ends in the second frame, and its caller resumes in
    // that same frame.
    engine.StepFrames(2);
    EXPECT_EQ(runner->log.back(), "outer resumes");
    EXPECT_TRUE(innerFreed);

    runner->log.clear();
    innerFreed = false;
    runner->StartCoroutine(runner->Outer(&innerFreed));
    // One frame leaves the nested routine between its two waits, so stopping hits it while it is
    // suspended.
    engine.Step();
    runner->StopAllCoroutines();
    EXPECT_TRUE(innerFreed) << "stopping the caller frees the nested routine";
    engine.StepFrames(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer begins", "inner begins"}));
}

TEST(CoroutineTest, ErrorsPropagateToTheCallerOrAreLogged) {
    Testing::TestEngine engine;
    Testing::LogCapture capture;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(runner->Rethrowing());
    // The same failing routine without a caller to catch the error. Only this one is logged, which
    // is why the count below is 1 and not 2.
    runner->StartCoroutine(runner->Failing());
    engine.StepFrames(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"caught"}));
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::ERROR, "routine failed"));
    EXPECT_EQ(capture.Count(Engine::Log::Level::ERROR), 1u);
    EXPECT_EQ(engine.runtime().coroutines().runningCount(), 0u);
}

TEST(CoroutineTest, ConditionsAndOperations) {
    Testing::TestEngine engine;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    bool flag = false;
    runner->StartCoroutine(runner->Conditions(&flag));
    // The flag is still false, so the routine stays in its first wait however many frames pass.
    engine.StepFrames(5);
    EXPECT_TRUE(runner->log.empty());
    flag = true;
    engine.Step();
    // After "until" the routine waits as long as the flag is set, so it has to be cleared again
    // for "while" to appear.
    flag = false;
    engine.Step();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"until", "while"}));

    runner->log.clear();
    // Held here for the whole test, because the routine only refers to it.
    auto operation = std::make_shared<Engine::AsyncOperation>();
    runner->StartCoroutine(runner->AwaitsOperation(*operation));
    engine.StepFrames(2);
    EXPECT_TRUE(std::find(runner->log.begin(), runner->log.end(), "operation done") == runner->log.end());
    operation->Complete();
    // Completing the operation does not have to resume the routine by itself; the check allows it
    // one more frame.
    engine.Step();
    EXPECT_TRUE(std::find(runner->log.begin(), runner->log.end(), "operation done") != runner->log.end());
}

TEST(CoroutineTest, WaitForFixedUpdateResumesAfterTheNextFixedStep) {
    Testing::TestEngine engine;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->logFixed = true;
    // 1 ms now and 10 ms below leave 11 ms, short of the 20 ms step. Another 10 ms makes 21 ms and
    // triggers one fixed step.
    engine.Step(0.001);
    runner->StartCoroutine(runner->AfterFixed());
    engine.Step(0.01);
    EXPECT_TRUE(runner->log.empty()) << "11 ms of 20: no fixed step yet";
    engine.Step(0.01);
    // The order matters: FixedUpdate runs first and the waiting routine resumes after it.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"fixed", "after fixed"}));
}

TEST(CoroutineTest, CannotStartOnAnInactiveObjectAndStopsItselfSafely) {
    Testing::TestEngine engine;
    Testing::LogCapture capture;
    bool freed = false;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->gameObject()->SetActive(false);
    // A refused start gives an invalid handle and an error in the log; it does not throw.
    EXPECT_FALSE(runner->StartCoroutine(runner->Ticking(&freed)).valid());
    EXPECT_EQ(engine.runtime().coroutines().runningCount(), 0u);
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::ERROR, "inactive"));

    runner->gameObject()->SetActive(true);
    runner->StartCoroutine(runner->DeactivatesItself());
    // The first frame logs and ends the routine; the other two show that it does not come back.
    engine.StepFrames(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"went on to its next wait"}));
    EXPECT_EQ(engine.runtime().coroutines().runningCount(), 0u);
}
