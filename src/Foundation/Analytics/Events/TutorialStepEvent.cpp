/*
 * Dispatches the step as a number, then sends it as text in the Tutorial progression.
 */
#include "Foundation/Analytics/Events/TutorialStepEvent.h"

namespace Ondara::Analytics::Events {

void TutorialStepEvent::Fire(int step) const {
    GameEvent::Fire(GameEventParameter("step", step), true, true);
    SendProgressionEvent(status, "Tutorial", std::to_string(step));
}

}  // namespace Ondara::Analytics::Events
