#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"

namespace Engine {

enum class DelayType { SCALED, UNSCALED };

class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

// Waits for tasks, each awaited with co_await inside a Task. A cancelled
// token makes the wait throw OperationCanceledException (checked when the
// wait starts and once per frame).
namespace Detail {
// The current runtime's scaled or unscaled time since start, in seconds.
double ClockSeconds(DelayType type);
}  // namespace Detail

namespace Async {

struct DelayAwaiter {
    Detail::TaskWait wait;
    bool await_ready() { return wait.CanceledAlready(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        wait.Suspend(handle);
    }
    void await_resume() const { wait.Resume(); }
};

// Seconds of scaled (game) or unscaled time, counted from the next frame on;
// it stands still while a scaled delay's time scale is 0.
inline DelayAwaiter Delay(double seconds, DelayType type = DelayType::SCALED, CancellationToken token = {}) {
    DelayAwaiter awaiter;
    awaiter.wait.kind = type == DelayType::SCALED ? Detail::TaskWait::Kind::DELAY_SCALED : Detail::TaskWait::Kind::DELAY_UNSCALED;
    awaiter.wait.seconds = seconds;
    awaiter.wait.token = std::move(token);
    return awaiter;
}

// Resumes in the next frame.
inline DelayAwaiter Yield(CancellationToken token = {}) {
    DelayAwaiter awaiter;
    awaiter.wait.kind = Detail::TaskWait::Kind::NEXT_FRAME;
    awaiter.wait.token = std::move(token);
    return awaiter;
}

struct UntilAwaiter {
    std::function<bool()> predicate;
    Detail::TaskWait wait;
    bool await_ready() { return wait.CanceledAlready() || predicate(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        wait.predicate = &predicate;
        wait.Suspend(handle);
    }
    void await_resume() const { wait.Resume(); }
};

// Goes on at once when the predicate holds, else polls it once per frame.
inline UntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    UntilAwaiter awaiter{std::move(predicate), {}};
    awaiter.wait.kind = Detail::TaskWait::Kind::UNTIL;
    awaiter.wait.token = std::move(token);
    return awaiter;
}

// Completes when every task has completed; then rethrows the first error in
// the order given, if any.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

// The task's result, or TimeoutException when it has not completed within
// the given seconds (the task itself then runs on, forgotten).
template <typename T>
Task<T> WithTimeout(Task<T> task, double seconds, DelayType type = DelayType::UNSCALED) {
    const double start = Detail::ClockSeconds(type);
    while (!task.IsCompleted()) {
        if (Detail::ClockSeconds(type) - start >= seconds - 1e-6) throw TimeoutException();
        co_await Yield();
    }
    co_return co_await task;
}

}  // namespace Async
}  // namespace Engine
