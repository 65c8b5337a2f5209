/*
 * Dispatches first, then sends the attribution event if one is set, and the Tutorial progression
 * last.
 */
#include "Foundation/Analytics/Events/TutorialEvent.h"

namespace Ondara::Analytics::Events {

void TutorialEvent::Fire() const {
    GameEvent::Fire(true, true);
    if (attributionEvent != nullptr) SendAttributionEvent(attributionEvent);
    SendProgressionEvent(status, "Tutorial");
}

}  // namespace Ondara::Analytics::Events
