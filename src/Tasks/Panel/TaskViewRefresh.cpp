/*
 * Repeats a wait, a check and a redraw in one coroutine, whose callbacks and prefix are taken by
 * value so they live as long as its frame.
 */
#include "Tasks/Panel/TaskViewRefresh.h"

#include <exception>

#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"

namespace Ondara::Tasks::UI {

Engine::Task<void> RefreshEvery(double periodSeconds, std::function<bool()> due, std::function<void()> redraw,
                                std::string logPrefix, Engine::CancellationToken token) {
    while (true) {
        // Waiting comes first, so a pass that is not due still suspends.
        co_await Engine::Async::Delay(periodSeconds, Engine::DelayType::SCALED, token);
        if (!due()) continue;
        try {
            redraw();
        } catch (const std::exception& error) {
            Engine::Log::Error(logPrefix + error.what());
            co_return;
        }
    }
}

}  // namespace Ondara::Tasks::UI
