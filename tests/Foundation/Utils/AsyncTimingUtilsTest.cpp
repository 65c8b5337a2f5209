/*
 * Checks delayed and repeated actions by counting frames of simulated game time. Each test
 * schedules an action that raises a counter, steps to the frame just before it is due, and then
 * steps once more to fix the exact frame. The fixture routes errors that nobody awaits into a
 * list, so tests can tell a reported failure from a quiet end such as a cancellation.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Async/UnobservedErrors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"
#include "Foundation/Utils/AsyncTimingUtils.h"
#include "support/TestEngine.h"

namespace {

using Engine::TimeSpan;

class AsyncTimingUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures this, so each test's SetUp points it at that test's own list.
        Engine::UnobservedErrors::SetHandler([this](const std::exception_ptr& error) {
            try {
                // An exception_ptr gives no direct access to its exception; rethrowing it is the
                // way to reach the message.
                std::rethrow_exception(error);
            } catch (const std::exception& caught) {
                errors.push_back(caught.what());
            }
        });
    }

    Testing::TestEngine engine;  // 60 frames a second
    std::vector<std::string> errors;
    int runs = 0;
};

TEST_F(AsyncTimingUtilsTest, WaitAndDoCountsGameTime) {
    struct Case {
        float timeScale;
        int framesBefore;  // frames of 1/60 s after which the action has not run yet
    };
    // Two seconds take 120 frames at normal speed. At half speed a frame adds only 1/120 s of game
    // time, so the same wait takes 240.
    for (const Case& test : {Case{1.0f, 119}, Case{0.5f, 239}}) {
        SCOPED_TRACE(test.timeScale);
        runs = 0;
        engine.SetTimeScale(test.timeScale);
        AsyncTimingUtils::WaitAndDo(TimeSpan::FromSeconds(2), [this] { ++runs; });
        engine.StepFrames(test.framesBefore);
        EXPECT_EQ(runs, 0);
        engine.Step();
        EXPECT_EQ(runs, 1);
        engine.RunFor(10);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(AsyncTimingUtilsTest, WaitAndDoStandsStillWhileTimeIsStopped) {
    engine.SetTimeScale(0);
    AsyncTimingUtils::WaitAndDo(TimeSpan::FromSeconds(2), [this] { ++runs; });
    engine.RunFor(60);
    EXPECT_EQ(runs, 0);

    engine.SetTimeScale(1);
    // The stopped minute added nothing to the wait, so the full 120 frames are still to come.
    engine.StepFrames(119);
    EXPECT_EQ(runs, 0);
    engine.Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(AsyncTimingUtilsTest, AnErrorOfAWaitedActionGoesToTheUnobservedHandler) {
    // Forget gives up the task, so no caller is left to receive the error. It must reach the
    // handler and not break out of the frame loop.
    AsyncTimingUtils::WaitAndDoAsync(TimeSpan::FromSeconds(1), [] { throw std::runtime_error("late failure"); }).Forget();
    EXPECT_NO_THROW(engine.RunFor(2));
    EXPECT_EQ(errors, std::vector<std::string>{"late failure"});
}

// A stand-in for a manager that a planet change destroys and makes anew.
class Manager : public Engine::SceneSingleton<Manager> {
public:
    // Kept per instance, so the count shows which manager received the call.
    int calls = 0;
};

TEST_F(AsyncTimingUtilsTest, AnInstanceActionReachesTheInstanceOfTheMomentItRuns) {
    Manager* first = Engine::GameObject::Create("Manager")->AddComponent<Manager>();
    // The action gets its manager as a parameter when it runs. A captured pointer to the first
    // manager would dangle once that object is destroyed. The wait of 1 s ends while there is no
    // manager; the wait of 3 s ends after the second one is made at 2 s.
    AsyncTimingUtils::WaitAndDo<Manager>(TimeSpan::FromSeconds(1), [](Manager& manager) { ++manager.calls; });
    AsyncTimingUtils::WaitAndDo<Manager>(TimeSpan::FromSeconds(3), [](Manager& manager) { ++manager.calls; });

    Engine::Destroy(first->gameObject());
    engine.RunFor(2);  // the first action finds no manager and does nothing
    ASSERT_EQ(Manager::Instance, nullptr);

    Manager* second = Engine::GameObject::Create("Manager")->AddComponent<Manager>();
    engine.RunFor(2);
    EXPECT_EQ(second->calls, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AsyncTimingUtilsTest, DoRepeatedlyRunsAfterTheDelayThenEveryPeriodUntilCancelled) {
    Engine::CancellationTokenSource source;
    AsyncTimingUtils::DoRepeatedly(TimeSpan::FromSeconds(10), [this] { ++runs; }, TimeSpan::FromSeconds(10),
                                   source.Token());
    engine.StepFrames(599);
    EXPECT_EQ(runs, 0);
    engine.Step();
    EXPECT_EQ(runs, 1);
    engine.StepFrames(599);
    EXPECT_EQ(runs, 1);
    engine.Step();
    EXPECT_EQ(runs, 2);

    source.Cancel();
    engine.RunFor(60);
    EXPECT_EQ(runs, 2);
    // Cancelling is a normal end of the loop and is not reported as an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(AsyncTimingUtilsTest, DoRepeatedlyWithoutDelayRunsInsideTheCall) {
    Engine::CancellationTokenSource source;
    AsyncTimingUtils::DoRepeatedly(TimeSpan::FromSeconds(5), [this] { ++runs; }, TimeSpan(), source.Token());
    // With no delay the first run happens before DoRepeatedly returns, without a frame step.
    EXPECT_EQ(runs, 1);
    engine.RunFor(5);
    EXPECT_EQ(runs, 2);

    // Cancelled before it starts: nothing runs at all.
    source.Cancel();
    // Adding 100 sets a stray run of this action apart from one of the earlier loop.
    AsyncTimingUtils::DoRepeatedly(TimeSpan::FromSeconds(5), [this] { runs += 100; }, TimeSpan(), source.Token());
    engine.RunFor(10);
    EXPECT_EQ(runs, 2);
}

// The runs come at 0, 1 and 2 s. The third throws, so the remaining eight seconds add none, and
// the error is reported once.
TEST_F(AsyncTimingUtilsTest, AnActionThatThrowsEndsItsLoop) {
    AsyncTimingUtils::DoRepeatedly(
        TimeSpan::FromSeconds(1),
        [this] {
            if (++runs == 3) throw std::runtime_error("third run");
        },
        TimeSpan());
    engine.RunFor(10);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(errors, std::vector<std::string>{"third run"});
}

// The run inside the call makes 1, and the five-second frame adds one run, not five. The next
// period is counted from that long frame, so run 3 needs another 60 frames.
TEST_F(AsyncTimingUtilsTest, ALongFrameDelaysTheNextRunWithoutCatchingUp) {
    AsyncTimingUtils::DoRepeatedly(TimeSpan::FromSeconds(1), [this] { ++runs; }, TimeSpan());
    engine.Step(5.0);  // one frame of five seconds
    EXPECT_EQ(runs, 2);
    engine.StepFrames(59);
    EXPECT_EQ(runs, 2);
    engine.Step();
    EXPECT_EQ(runs, 3);
}

TEST_F(AsyncTimingUtilsTest, DoRepeatedlyAsyncEndsOnlyByAnError) {
    // Keeping the task lets the test watch its state: pending after the first run at 1 s, faulted
    // by the second at 2 s, with GetResult throwing the stored error.
    Engine::Task<void> loop = AsyncTimingUtils::DoRepeatedlyAsync(
        TimeSpan::FromSeconds(1),
        [this] {
            if (++runs == 2) throw std::runtime_error("stop");
        },
        TimeSpan::FromSeconds(1));
    engine.RunFor(1);
    EXPECT_FALSE(loop.IsCompleted());
    engine.RunFor(1);
    ASSERT_TRUE(loop.IsFaulted());
    EXPECT_THROW(loop.GetResult(), std::runtime_error);
}

}  // namespace
