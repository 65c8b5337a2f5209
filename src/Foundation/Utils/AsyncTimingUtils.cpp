/*
 * Builds one-shot and repeating timers from two coroutines that share one scaled delay. The public
 * functions differ mainly in who holds the task: the void ones let it go at once, while the Async
 * ones hand it back to the caller.
 */
#include "Foundation/Utils/AsyncTimingUtils.h"

#include "Engine/Async/Async.h"

namespace {

using Engine::CancellationToken;
using Engine::Task;
using Engine::TimeSpan;

Engine::Async::DelayAwaiter Wait(TimeSpan span, CancellationToken token = {}) {
    return Engine::Async::Delay(span.TotalSeconds(), Engine::DelayType::SCALED, std::move(token));
}

// Parameters are taken by value so that the coroutine keeps its own copies; a reference could
// dangle once the caller has returned during the wait.
Task<void> WaitThenRun(TimeSpan timeSpan, std::function<void()> action) {
    co_await Wait(timeSpan);
    if (action) action();
}

// Each wait starts after the action has run: a long frame delays the next run
// but never causes a catch-up run.
Task<void> Repeat(TimeSpan period, std::function<void()> action, TimeSpan delay, CancellationToken token) {
    if (delay != TimeSpan()) co_await Wait(delay, token);
    while (true) {
        // With a zero delay nothing has looked at the token yet, so this stops a loop whose token
        // was cancelled beforehand from running the action even once.
        token.ThrowIfCancellationRequested();
        if (action) action();
        co_await Wait(period, token);
    }
}

}  // namespace

void AsyncTimingUtils::WaitAndDo(TimeSpan timeSpan, std::function<void()> action) {
    WaitAndDoAsync(timeSpan, std::move(action)).Forget();
}

AsyncTimingUtils::FireAndForget AsyncTimingUtils::WaitAndDoAsync(TimeSpan timeSpan, std::function<void()> action) {
    return FireAndForget(WaitThenRun(timeSpan, std::move(action)));
}

void AsyncTimingUtils::DoRepeatedly(TimeSpan repeat, std::function<void()> action, TimeSpan delay,
                                    CancellationToken cancellationToken) {
    Repeat(repeat, std::move(action), delay, std::move(cancellationToken)).Forget();
}

Task<void> AsyncTimingUtils::DoRepeatedlyAsync(TimeSpan timeSpan, std::function<void()> action, TimeSpan delay) {
    return Repeat(timeSpan, std::move(action), delay, {});
}
