/*
 * Runs nested routines as one chain that shares a single state. Its leaf names the innermost
 * routine: awaiting a child moves it down, and finishing the child moves it back up. Each wait
 * records its condition in that state.
 */
#include "Engine/Async/Coroutine.h"

#include <stdexcept>

#include "Engine/Async/CoroutineScheduler.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    if (promise.parent) {
        if (promise.state != nullptr) promise.state->leaf = promise.parent;
        // Returning the parent's handle resumes it directly; only a routine without a parent marks
        // the whole chain finished.
        return promise.parent;
    }
    if (promise.state != nullptr) promise.state->finished = true;
    return std::noop_coroutine();
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.parent = parent;
    // The child inherits the state here, before it runs, because its own waits need it.
    promise.state = parent.promise().state;
    if (promise.state != nullptr) promise.state->leaf = child;
    return child;
}

void Coroutine::NestedAwaiter::await_resume() const {
    // The child's exception was stored in its promise and surfaces here, in the awaiting routine.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

namespace Detail {

void SuspendRoutine(Coroutine::Handle leaf, RoutineWait kind, double seconds, const std::function<bool()>* predicate,
                    const AsyncOperation* operation) {
    RoutineState* state = leaf.promise().state;
    if (state == nullptr) throw std::logic_error("An engine routine runs only through StartCoroutine");
    const TimeState& time = Runtime::Require().time();
    state->leaf = leaf;
    state->wait = kind;
    state->frame = time.frameCount;
    state->fixedStep = time.fixedStepCount;
    // Only the pointer is kept, so the predicate must outlive the wait.
    state->predicate = predicate;
    state->operation = operation;
    // At scaled time 10, a wait of 0.5 is due at 10.5.
    if (kind == RoutineWait::SECONDS) state->due = time.time + seconds;
    if (kind == RoutineWait::REALTIME) state->due = time.unscaledTime + seconds;
}

}  // namespace Detail
}  // namespace Engine
