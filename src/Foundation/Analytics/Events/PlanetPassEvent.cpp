/*
 * Reports a planet change to the general, attribution and progression services in turn, using
 * 1-based numbers throughout. A move from index 0 to 1 completes Planet with score 1, then starts
 * it with score 2.
 */
#include "Foundation/Analytics/Events/PlanetPassEvent.h"

namespace Ondara::Analytics::Events {

void PlanetPassEvent::Fire(int from, int to) const {
    const int left = from + 1;
    const int entered = to + 1;
    GameEvent::Fire({GameEventParameter("from", left), GameEventParameter("to", entered)}, false, true);
    SendAttributionEvent("af_level_achieved", {{"af_level", std::to_string(left)}});
    SendAttributionEvent("af_level_started", {{"af_level", std::to_string(entered)}});
    SendProgressionEvent(ProgressionStatus::COMPLETE, "Planet", {}, {}, left);
    SendProgressionEvent(ProgressionStatus::START, "Planet", {}, {}, entered);
}

}  // namespace Ondara::Analytics::Events
