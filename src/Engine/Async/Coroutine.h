#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class AsyncOperation;

namespace Detail {
struct RoutineState;
}

// Names a running engine routine (0: none).
struct CoroutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// The return type of an engine routine, started by Behaviour::StartCoroutine:
//   Engine::Coroutine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
// Inside it: co_await WaitForSeconds, WaitForSecondsRealtime, NextFrame,
// WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil, WaitWhile, an
// AsyncOperation, or another Coroutine (which runs as part of this one).
//
// g++ 12 destroys a temporary awaiter twice when a routine or task is
// destroyed while suspended on it (a stopped routine, a destroyed owner). An
// awaiter that owns something (a lambda capturing a shared_ptr) must be a
// named local: `auto wait = WaitWhile(...); co_await wait;`.
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        Detail::RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    // Awaiting a routine runs it as a nested step of the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    NestedAwaiter operator co_await() && noexcept { return {handle}; }

    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Coroutine(Handle handle) : handle(handle) {}
    Handle handle;
};

namespace Detail {
enum class RoutineWait : std::uint8_t { NONE, NEXT_FRAME, SECONDS, REALTIME, UNTIL, WHILE, END_OF_FRAME, FIXED_UPDATE, OPERATION };
// Records in the routine's state what it waits for; the scheduler resumes it.
void SuspendRoutine(Coroutine::Handle leaf, RoutineWait kind, double seconds, const std::function<bool()>* predicate,
                    const AsyncOperation* operation);
}  // namespace Detail

namespace Detail {
template <RoutineWait KIND>
struct TimedRoutineWait {
    explicit TimedRoutineWait(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const { SuspendRoutine(h, KIND, seconds, nullptr, nullptr); }
    void await_resume() const noexcept {}
    float seconds;
};
template <RoutineWait KIND>
struct PointRoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const { SuspendRoutine(h, KIND, 0, nullptr, nullptr); }
    void await_resume() const noexcept {}
};
}  // namespace Detail

// Scaled seconds (stands still while the time scale is 0).
struct WaitForSeconds : Detail::TimedRoutineWait<Detail::RoutineWait::SECONDS> {
    using TimedRoutineWait::TimedRoutineWait;
};

// Unscaled seconds.
struct WaitForSecondsRealtime : Detail::TimedRoutineWait<Detail::RoutineWait::REALTIME> {
    using TimedRoutineWait::TimedRoutineWait;
};

// Resumes after Update of the next frame.
struct NextFrame : Detail::PointRoutineWait<Detail::RoutineWait::NEXT_FRAME> {};

// Resumes after this frame has been drawn.
struct WaitForEndOfFrame : Detail::PointRoutineWait<Detail::RoutineWait::END_OF_FRAME> {};

// Resumes after the next fixed step.
struct WaitForFixedUpdate : Detail::PointRoutineWait<Detail::RoutineWait::FIXED_UPDATE> {};

// Goes on at once when the predicate already holds; otherwise polls it once
// per frame after Update.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Coroutine::Handle h) const { Detail::SuspendRoutine(h, Detail::RoutineWait::UNTIL, 0, &predicate, nullptr); }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(Coroutine::Handle h) const { Detail::SuspendRoutine(h, Detail::RoutineWait::WHILE, 0, &predicate, nullptr); }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

}  // namespace Engine
