/*
 * Exercises coroutine tasks whose waits move forward as the engine steps frames. The helper
 * coroutines wait, return a value, throw or hang, and report through pointers to variables the
 * tests own. Each test starts some of them, steps a TestEngine for a number of frames or simulated
 * seconds, and then reads the task's state or those variables. A task is either held, so its
 * result can be read, or let go with Forget, in which case an error goes to the UnobservedErrors
 * handler.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/Async/CancellationTokenSource.h"
#include "Engine/Async/UnobservedErrors.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::DelayType;
using Engine::GameObject;
using Engine::Task;
namespace Async = Engine::Async;

namespace {

// The flag is set only when the delay ends normally: a cancelled wait throws out of co_await and
// skips the assignment. The caller's flag must outlive the coroutine.
Task<> SetAfter(double seconds, DelayType type, bool* done, CancellationToken token = {}) {
    co_await Async::Delay(seconds, type, token);
    *done = true;
}

Task<int> ValueAfter(double seconds, int value) {
    co_await Async::Delay(seconds);
    co_return value;
}

// The message is taken by value so that the coroutine frame owns it; a reference could dangle once
// the first wait suspends.
Task<> FailAfter(double seconds, std::string message) {
    co_await Async::Delay(seconds);
    throw std::runtime_error(message);
}

// Counts destroyed coroutine frames. As a local of a coroutine, it is destroyed with the frame
// even when the coroutine is still suspended.
struct FrameGuard {
    int* freed;
    ~FrameGuard() { ++*freed; }
};

Task<> Forever(int* freed) {
    FrameGuard guard{freed};
    co_await Async::WaitUntil([] { return false; });
}

// Two nested frames, each with its own guard, so freeing this task adds 2 to the counter.
Task<int> AwaitsForever(int* freed) {
    FrameGuard guard{freed};
    co_await Forever(freed);
    co_return 1;
}

// Collects what reaches the unobserved-error handler.
struct ErrorSink {
    std::vector<std::string> messages;
    ErrorSink() {
        // The handler captures this, so the sink has to stay at the same address while it is
        // installed.
        Engine::UnobservedErrors::SetHandler([this](const std::exception_ptr& error) {
            try {
                // An exception_ptr gives no direct access to its exception; rethrowing it is how
                // the text is reached.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                messages.emplace_back(e.what());
            }
        });
    }
};

class Owner : public Engine::Behaviour {
public:
    bool finished = false;
    bool canceled = false;
    // Catches the cancellation itself, so the task completes normally either way and the two flags
    // tell which way the wait ended.
    Task<> WaitWithDestroyToken(double seconds) {
        try {
            co_await Async::Delay(seconds, DelayType::SCALED, GetCancellationTokenOnDestroy());
            finished = true;
        } catch (const Engine::OperationCanceledException&) {
            canceled = true;
        }
    }
};

}  // namespace

TEST(TaskTest, DelaysCountScaledOrUnscaledTimeFromTheNextFrame) {
    struct Case {
        DelayType type;
        float scale;
        int frames;  // to wait two seconds at 60 frames a second
    };
    // At 60 frames a second, two seconds take 120 frames. At scale 0.5 each frame adds half as
    // much scaled time, hence 240, while the unscaled delays keep to 120 even at scale zero.
    for (const Case c : {Case{DelayType::SCALED, 1.0f, 120}, Case{DelayType::SCALED, 0.5f, 240}, Case{DelayType::UNSCALED, 0.5f, 120},
                         Case{DelayType::UNSCALED, 0.0f, 120}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.scale);
        Testing::TestEngine engine;
        engine.SetTimeScale(c.scale);
        bool done = false;
        SetAfter(2.0, c.type, &done).Forget();
        // Stopping one frame short and then taking one more pins the end of the delay to an exact
        // frame.
        engine.StepFrames(c.frames - 1);
        EXPECT_FALSE(done);
        engine.Step();
        EXPECT_TRUE(done);
    }
}

TEST(TaskTest, ScaledDelayStandsStillAtScaleZeroUntilTheScaleRises) {
    Testing::TestEngine engine;
    engine.SetTimeScale(0);
    bool done = false;
    SetAfter(2.0, DelayType::SCALED, &done).Forget();
    // Thirty seconds at scale zero add no scaled time, so the full two seconds are still owed when
    // the scale returns to 1.
    engine.RunFor(30);
    EXPECT_FALSE(done);
    engine.SetTimeScale(1);
    engine.RunFor(2.0);
    EXPECT_TRUE(done);
}

TEST(TaskTest, RunsSynchronouslyUntilItsFirstWaitAndReturnsValues) {
    Testing::TestEngine engine;
    std::vector<std::string> log;
    // A coroutine lambda must outlive its frame: its captures live in the lambda.
    auto body = [&]() -> Task<int> {
        log.push_back("before");
        const int value = co_await ValueAfter(0.5, 21);
        log.push_back("after");
        co_return value * 2;
    };
    // The call itself runs the body up to the suspended delay inside ValueAfter, which is why
    // "before" is logged with no frame stepped.
    auto task = body();
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1.0));
    EXPECT_EQ(task.GetResult(), 42);
}

TEST(TaskTest, CancelledTokensEndTheWaitWithOperationCanceled) {
    Testing::TestEngine engine;
    CancellationTokenSource source;
    bool done = false;
    Task<> waiting = SetAfter(10, DelayType::SCALED, &done, source.Token());
    engine.RunFor(1);
    source.Cancel();
    // The cancelled wait is given one frame to end before the task is checked.
    engine.Step();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(done);
    EXPECT_THROW(waiting.GetResult(), Engine::OperationCanceledException);

    Task<> already = SetAfter(10, DelayType::SCALED, &done, source.Token());
    EXPECT_TRUE(already.IsCanceled()) << "a cancelled token ends the wait before it begins";

    CancellationTokenSource outer;
    // None can't be cancelled, so cancelling outer is what must reach the linked token.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(outer.Token(), CancellationToken::None());
    Task<> viaLink = SetAfter(10, DelayType::SCALED, &done, linked.Token());
    outer.Cancel();
    engine.Step();
    EXPECT_TRUE(viaLink.IsCanceled());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(TaskTest, TheDestroyTokenCancelsWhenTheBehaviourIsDestroyed) {
    Testing::TestEngine engine;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    Engine::Ref<Owner> ownerRef(owner);
    bool canceled = false;
    auto body = [&](Owner* o) -> Task<> {
        try {
            // The token is fetched before the coroutine suspends, so nothing after the wait
            // touches the destroyed owner.
            co_await Async::Delay(5, DelayType::SCALED, o->GetCancellationTokenOnDestroy());
        } catch (const Engine::OperationCanceledException&) {
            canceled = true;
        }
    };
    auto observer = body(owner);
    engine.RunFor(1);
    Engine::Destroy(owner->gameObject());
    // Destruction happens at the end of a frame; the second frame leaves room for the ended wait
    // to resume.
    engine.StepFrames(2);
    EXPECT_FALSE(ownerRef);
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(observer.IsCompleted());
}

TEST(TaskTest, ATaskWithoutTokenSurvivesASceneLoad) {
    Testing::TestEngine engine;
    bool plainDone = false;
    Engine::Ref<Owner> owner;
    int builds = 0;
    Engine::SceneManager::RegisterScene(1, "Game", [&] {
        // The second load runs this builder again. The counter keeps it from making a new owner,
        // which would hide the loss of the first, or a second delay that could set plainDone.
        if (builds++ == 0) {
            owner = GameObject::Create("owner")->AddComponent<Owner>();
            SetAfter(1.0, DelayType::SCALED, &plainDone).Forget();
        }
    });
    Engine::SceneManager::LoadScene(1);
    engine.Step();
    ASSERT_TRUE(owner);
    bool ownerCanceled = false;
    auto body = [&](Owner* o) -> Task<> {
        co_await o->WaitWithDestroyToken(1.0);
        ownerCanceled = o->canceled;
    };
    auto watch = body(owner.Get());
    // Both one-second waits are about half done when the scene is reloaded, so each is still
    // pending at that moment.
    engine.RunFor(0.5);
    Engine::SceneManager::LoadScene(1);
    engine.RunFor(1.0);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(ownerCanceled) << "the destroy token ended the owner's wait";
    EXPECT_TRUE(plainDone);
}

TEST(TaskTest, ErrorsOfForgottenTasksReachTheUnobservedHandler) {
    Testing::TestEngine engine;
    ErrorSink sink;
    FailAfter(0.1, "forgotten").Forget();
    {
        Task<> dropped = FailAfter(0.1, "dropped after it failed");
        // Both tasks have failed by now, but the held one could still be observed. Its error is
        // reported when the block ends and the task is destroyed.
        engine.RunFor(0.2);
        EXPECT_TRUE(sink.messages == std::vector<std::string>{"forgotten"});
    }
    EXPECT_EQ(sink.messages, (std::vector<std::string>{"forgotten", "dropped after it failed"}));

    auto body = []() -> Task<> {
        try {
            // Awaiting hands the error to this coroutine, which counts as observing it.
            co_await FailAfter(0.1, "awaited");
        } catch (const std::runtime_error&) {
        }
    };
    auto awaited = body();
    CancellationTokenSource source;
    bool done = false;
    SetAfter(1, DelayType::SCALED, &done, source.Token()).Forget();
    source.Cancel();
    engine.RunFor(0.5);
    EXPECT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(sink.messages.size(), 2u) << "an awaited error and a cancellation are not reported";
}

TEST(TaskTest, TheDefaultHandlerLogsTheError) {
    Testing::TestEngine engine;
    Testing::LogCapture capture;
    FailAfter(0, "nobody listens").Forget();
    engine.Step();
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::ERROR, "nobody listens"));
}

TEST(TaskTest, WhenAllWaitsForEveryTaskAndThenRethrowsTheFirstError) {
    Testing::TestEngine engine;
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(1.0, 1));
    tasks.push_back(ValueAfter(0.2, 2));
    auto all = Async::WhenAll(std::move(tasks));
    // The 0.2 second task has finished and the 1.0 second one has not, so the group is still
    // pending.
    engine.RunFor(0.5);
    EXPECT_FALSE(all.IsCompleted());
    engine.RunFor(0.5);
    ASSERT_TRUE(all.IsCompleted());
    // Results follow the order of the input: the slower task's 1 comes first although it finished
    // last.
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

    bool slowDone = false;
    std::vector<Task<>> mixed;
    mixed.push_back(FailAfter(0.1, "first"));
    mixed.push_back(SetAfter(1.0, DelayType::SCALED, &slowDone));
    auto failing = Async::WhenAll(std::move(mixed));
    engine.RunFor(0.5);
    EXPECT_FALSE(failing.IsCompleted()) << "an error does not end the wait early";
    engine.RunFor(0.5);
    EXPECT_TRUE(slowDone);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST(TaskTest, WithTimeoutGivesTheResultOrTimesOut) {
    Testing::TestEngine engine;
    auto inTime = Async::WithTimeout(ValueAfter(0.5, 5), 1.0);
    auto late = Async::WithTimeout(ValueAfter(3.0, 6), 1.0);
    // At 0.9 seconds the 0.5 second task is done and the limit of 1.0 is not yet reached; the next
    // 0.1 reaches it.
    engine.RunFor(0.9);
    EXPECT_TRUE(inTime.IsCompleted());
    EXPECT_EQ(inTime.GetResult(), 5);
    EXPECT_FALSE(late.IsCompleted());
    engine.RunFor(0.1);
    EXPECT_TRUE(late.IsFaulted());
    EXPECT_THROW(late.GetResult(), Engine::TimeoutException);
    engine.RunFor(3.0);  // the abandoned inner task finishes quietly
}

TEST(TaskTest, AwaitsAnAsyncOperationAndFailingPredicates) {
    Testing::TestEngine engine;
    auto operation = std::make_shared<Engine::AsyncOperation>();
    // The shared pointer is passed by value so that the coroutine frame keeps the operation alive
    // while it waits.
    auto waitBody = [](std::shared_ptr<Engine::AsyncOperation> op) -> Task<float> {
        co_await *op;
        co_return op->progress();
    };
    auto waiting = waitBody(operation);
    engine.StepFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    operation->Complete();
    engine.Step();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.GetResult(), 1.0f);

    int polls = 0;
    auto predicateBody = [&]() -> Task<> {
        co_await Async::WaitUntil([&] {
            // The third poll throws, and the three frames below are enough to reach it. The error
            // ends the waiting task as faulted.
            if (++polls == 3) throw std::runtime_error("bad predicate");
            return false;
        });
    };
    auto predicate = predicateBody();
    engine.StepFrames(3);
    EXPECT_TRUE(predicate.IsFaulted());
}

TEST(TaskTest, PendingTasksAreFreedWhenTheRuntimeEnds) {
    // The counter and the held task are declared outside the block because frames are freed both
    // when the engine goes and after it.
    int freed = 0;
    Task<int> heldPastTheEnd;
    {
        Testing::TestEngine engine;
        Forever(&freed).Forget();
        AwaitsForever(&freed).Forget();
        std::vector<Task<>> group;
        group.push_back(Forever(&freed));
        group.push_back(Forever(&freed));
        Async::WhenAll(std::move(group)).Forget();
        heldPastTheEnd = AwaitsForever(&freed);
        engine.Step();
    }
    EXPECT_EQ(freed, 1 + 2 + 2) << "every frame no one holds is freed";
    EXPECT_FALSE(heldPastTheEnd.IsCompleted());
    // Assigning an empty task gives up the held one, which frees its frame and the Forever frame
    // it was awaiting, raising the count from 5 to 7.
    heldPastTheEnd = Task<int>();
    EXPECT_EQ(freed, 1 + 2 + 2 + 2);
}
