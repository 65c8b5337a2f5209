#pragma once

#include <functional>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Time/DateTime.h"

// Wait-then-do and do-repeatedly timers on the frame loop. Every wait counts
// game time (it follows the time scale and stands still at scale 0). An error
// escaping an action goes to the unobserved-error handler; for a repeated
// action it also ends the loop.
class AsyncTimingUtils {
public:
    // The result of WaitAndDoAsync: it can only be let go, never awaited.
    class FireAndForget {
    public:
        explicit FireAndForget(Engine::Task<void> task) : task(std::move(task)) {}
        void Forget() { task.Forget(); }

    private:
        Engine::Task<void> task;
    };

    // Runs action once after timeSpan; not cancellable. It may outlive whoever
    // scheduled it (a planet change reloads the scene): prefer the overload below.
    static void WaitAndDo(Engine::TimeSpan timeSpan, std::function<void()> action);
    static FireAndForget WaitAndDoAsync(Engine::TimeSpan timeSpan, std::function<void()> action);

    // Runs action on T::Instance as it is when the wait ends; nothing when it is gone.
    template <class T>
    static void WaitAndDo(Engine::TimeSpan timeSpan, std::function<void(T&)> action) {
        WaitAndDo(timeSpan, [action = std::move(action)] {
            if (T* instance = T::Instance; instance != nullptr && action) action(*instance);
        });
    }

    // Waits delay (skipped when zero: the first run is then inside this call),
    // then runs action every repeat until the token is cancelled.
    static void DoRepeatedly(Engine::TimeSpan repeat, std::function<void()> action, Engine::TimeSpan delay,
                             Engine::CancellationToken cancellationToken = {});
    // The same loop without a token: it ends only by an error.
    static Engine::Task<void> DoRepeatedlyAsync(Engine::TimeSpan timeSpan, std::function<void()> action,
                                                Engine::TimeSpan delay);
};
