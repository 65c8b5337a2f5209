/*
 * One delay is drawn at start and handed to a coroutine, which waits once and then raises the
 * event.
 */
#include "Interface/Components/InvokeEventAfterTime.h"

#include "Engine/Time/Random.h"

namespace Ondara {

float InvokeEventAfterTime::Delay() const {
    return minimumDelay >= 0 && maximumDelay > 0 ? Engine::Random::Range(minimumDelay, maximumDelay) : 0.0f;
}

void InvokeEventAfterTime::Start() { StartCoroutine(WaitAndInvoke(Delay())); }

Engine::Coroutine InvokeEventAfterTime::WaitAndInvoke(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    unityEvent.Invoke();
}

}  // namespace Ondara
