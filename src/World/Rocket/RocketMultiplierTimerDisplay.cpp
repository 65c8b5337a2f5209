/*
 * Polls the timer from a coroutine that ends when the object is destroyed.
 */
#include "World/Rocket/RocketMultiplierTimerDisplay.h"

#include "Engine/Async/Async.h"
#include "World/Rocket/RocketMultiplierTimer.h"

namespace Ondara {

Engine::Task<void> RocketMultiplierTimerDisplay::Refresh() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    while (!token.IsCancellationRequested()) {
        const RocketMultiplierTimer* timer = RocketMultiplierTimer::Instance;
        // MaxTime can still be 0 before it is first computed, and it is the divisor. 30 of 120
        // seconds left sets the bar to 0.25.
        if (Engine::Slider* bar = slider.Get(); bar != nullptr && timer != nullptr && timer->MaxTime > 0) {
            bar->SetValue(timer->Timer / timer->MaxTime);
        }
        co_await Engine::Async::Delay(1.0, Engine::DelayType::SCALED, token);
    }
}

}  // namespace Ondara
