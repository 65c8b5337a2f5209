/*
 * Holds the steps by which a task finishes, is abandoned or suspends. A finishing task hands
 * control straight to the one awaiting it, while a suspending one registers its wait with the
 * current runtime's scheduler.
 */
#include "Engine/Async/Task.h"

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Async/UnobservedErrors.h"
#include "Engine/Core/Runtime.h"

namespace Engine::Detail {

std::coroutine_handle<> TaskPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    TaskPromiseBase& finishing = *promise;
    finishing.finished = true;
    TaskPromiseBase* next = std::exchange(finishing.continuation, nullptr);
    // While an owner is left, the error is kept for it to read, or for Drop to report.
    if (finishing.exception && !finishing.hasOwner) ReportUnobserved(finishing.exception);
    const std::coroutine_handle<> resume = next != nullptr ? next->self : std::noop_coroutine();
    finishing.Release();  // may free this frame; nothing of it is touched after
    return resume;
}

void ReportUnobserved(const std::exception_ptr& error) noexcept { UnobservedErrors::Report(error); }

void AbandonTask(TaskPromiseBase* promise) noexcept {
    // Each awaiting task's running reference is held by the task it awaits.
    while (promise != nullptr) {
        // Taken out first, since Release may free the frame that holds it.
        TaskPromiseBase* awaiting = std::exchange(promise->continuation, nullptr);
        promise->Release();
        promise = awaiting;
    }
}

void TaskWait::Register() {
    Runtime& runtime = Runtime::Require();
    const TimeState& time = runtime.time();
    // The scheduler holds an uncancelled wait back until frameCount exceeds this value.
    frame = time.frameCount;
    if (kind == Kind::DELAY_SCALED) due = time.time + seconds;
    if (kind == Kind::DELAY_UNSCALED) due = time.unscaledTime + seconds;
    runtime.tasks().Add(*this);
}

}  // namespace Engine::Detail
