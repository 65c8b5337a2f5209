/*
 * Runs the general fire first, then sends the attribution event.
 */
#include "Foundation/Analytics/Events/AdsWatchedEvent.h"

namespace Ondara::Analytics::Events {

void AdsWatchedEvent::Fire() const {
    GameEvent::Fire(true, true);
    SendAttributionEvent(EventName());
}

}  // namespace Ondara::Analytics::Events
