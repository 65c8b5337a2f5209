#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Async/Task.h"

namespace Engine {

// Progress of work spread over frames (a scene load). The producer reports
// progress and completes it; consumers poll it, await it (from a Task or an
// engine routine) or add a completed callback.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    float progress() const { return currentProgress; }
    bool isDone() const { return done; }

    // A scene load stops at 0.9 until this is true; then it activates.
    bool allowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool value) { allowActivation = value; }

    // Runs when the operation completes; at once if it already has.
    void AddCompletedListener(std::function<void(AsyncOperation&)> listener);

    // Producer side.
    void ReportProgress(float value) { currentProgress = value; }
    void Complete();

    struct Awaiter {
        std::shared_ptr<const AsyncOperation> operation;
        Detail::TaskWait wait;
        bool await_ready() { return operation->isDone() || wait.CanceledAlready(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) {
            if constexpr (std::is_same_v<P, Coroutine::promise_type>) {
                Detail::SuspendRoutine(handle, Detail::RoutineWait::OPERATION, 0, nullptr, operation.get());
            } else {
                wait.kind = Detail::TaskWait::Kind::OPERATION;
                wait.operation = operation.get();
                wait.Suspend(handle);
            }
        }
        void await_resume() const { wait.Resume(); }
    };
    // co_await *operation in a Task.
    Awaiter operator co_await() const { return Awaiter{shared_from_this(), {}}; }

private:
    float currentProgress = 0;
    bool done = false;
    bool allowActivation = true;
    std::vector<std::function<void(AsyncOperation&)>> completedListeners;
};

}  // namespace Engine
