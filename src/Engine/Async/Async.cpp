/*
 * Awaits the tasks one after another and holds back a failure until the rest have been awaited.
 */
#include "Engine/Async/Async.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace Detail {
double ClockSeconds(DelayType type) {
    const TimeState& time = Runtime::Require().time();
    return type == DelayType::SCALED ? time.time : time.unscaledTime;
}
}  // namespace Detail

namespace Async {
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Later errors are dropped: if the second and third tasks fail, the second's error is
            // rethrown.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}
}  // namespace Async

}  // namespace Engine
