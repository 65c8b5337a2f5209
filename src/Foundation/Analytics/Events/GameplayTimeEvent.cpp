/*
 * Runs the common dispatch, then sends the seconds as a design event's value.
 */
#include "Foundation/Analytics/Events/GameplayTimeEvent.h"

namespace Ondara::Analytics::Events {

void GameplayTimeEvent::Fire(float time) const {
    GameEvent::Fire(true, true);
    SendDesignEvent("GameplayTime", time);
}

}  // namespace Ondara::Analytics::Events
