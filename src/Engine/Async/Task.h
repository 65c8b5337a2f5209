#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Async/CancellationToken.h"

namespace Engine {

class AsyncOperation;
template <typename T = void>
class Task;

namespace Detail {

// Shared part of every task's coroutine state. A task frame is kept by two
// references: the Task object (until it is dropped or forgotten) and its
// running (until it finishes, or is abandoned when the runtime shuts down).
struct TaskPromiseBase {
    std::coroutine_handle<> self;
    TaskPromiseBase* continuation = nullptr;  // the task awaiting this one
    std::exception_ptr exception;
    int refs = 2;
    bool finished = false;
    bool observed = false;  // its result or error was read
    bool hasOwner = true;   // a Task object still refers to it

    void Release() noexcept {
        if (--refs == 0) self.destroy();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        TaskPromiseBase* promise;
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

// Hands an error nobody will read to UnobservedErrors (cancellation excepted).
void ReportUnobserved(const std::exception_ptr& error) noexcept;
// Drops the running reference of a suspended task and of every task awaiting it.
void AbandonTask(TaskPromiseBase* promise) noexcept;

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    void return_void() noexcept {}
};

// What a suspended task waits for; it lives in the awaiter inside the task's
// frame and is polled by the TaskScheduler once per frame.
struct TaskWait {
    enum class Kind : std::uint8_t { DELAY_SCALED, DELAY_UNSCALED, NEXT_FRAME, UNTIL, OPERATION };
    Kind kind = Kind::NEXT_FRAME;
    double seconds = 0;
    double due = 0;
    int frame = 0;
    const std::function<bool()>* predicate = nullptr;
    const AsyncOperation* operation = nullptr;
    CancellationToken token;
    TaskPromiseBase* promise = nullptr;
    bool canceled = false;
    std::exception_ptr error;  // a throwing predicate

    // await_ready: goes on at once if the token is already cancelled.
    bool CanceledAlready() {
        canceled = token.IsCancellationRequested();
        return canceled;
    }
    template <typename P>
    void Suspend(std::coroutine_handle<P> handle) {
        static_assert(std::is_base_of_v<TaskPromiseBase, P>, "this wait is for Engine::Task coroutines");
        promise = &handle.promise();
        Register();
    }
    void Resume() const {
        if (canceled) throw OperationCanceledException();
        if (error) std::rethrow_exception(error);
    }
    void Register();  // with the current runtime's TaskScheduler
};

}  // namespace Detail

// An asynchronous task run on the frame loop (main thread). It starts at once
// and runs until its first wait; waits are resumed once per frame after Update.
// Await it (co_await) from another task, or Forget() it: an error escaping a
// forgotten task goes to UnobservedErrors. A task nobody cancels keeps running
// across scene loads.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            promise = std::exchange(other.promise, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Drop(); }

    bool valid() const { return promise != nullptr; }
    bool IsCompleted() const { return promise != nullptr && promise->finished; }
    bool IsFaulted() const { return IsCompleted() && promise->exception != nullptr; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(promise->exception);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }

    // The result of a completed task (its error is rethrown).
    decltype(auto) GetResult() {
        if (!IsCompleted()) throw std::logic_error("Task: GetResult before completion");
        promise->observed = true;
        if (promise->exception) std::rethrow_exception(promise->exception);
        if constexpr (!std::is_void_v<T>) return (*promise->value);
    }

    // Lets the task run on its own.
    void Forget() { Drop(); }

    struct Awaiter {
        promise_type* awaited;
        bool await_ready() const noexcept { return awaited->finished; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) {
            static_assert(std::is_base_of_v<Detail::TaskPromiseBase, P>, "a Task is awaited from a Task");
            if (awaited->continuation != nullptr) throw std::logic_error("Task: awaited twice at once");
            awaited->continuation = &handle.promise();
        }
        T await_resume() {
            awaited->observed = true;
            if (awaited->exception) std::rethrow_exception(awaited->exception);
            if constexpr (!std::is_void_v<T>) return std::move(*awaited->value);
        }
    };
    Awaiter operator co_await() const {
        if (promise == nullptr) throw std::logic_error("Task: awaiting an empty task");
        return Awaiter{promise};
    }

private:
    friend struct Detail::TaskPromise<T>;
    explicit Task(promise_type* promise) : promise(promise) {}

    void Drop() noexcept {
        promise_type* dropped = std::exchange(promise, nullptr);
        if (dropped == nullptr) return;
        dropped->hasOwner = false;
        if (dropped->finished && dropped->exception && !dropped->observed) Detail::ReportUnobserved(dropped->exception);
        dropped->Release();
    }

    promise_type* promise = nullptr;
};

namespace Detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    self = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    return Task<T>(this);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    self = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    return Task<void>(this);
}
}  // namespace Detail

}  // namespace Engine
