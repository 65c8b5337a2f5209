/*
 * Fires the event with its category and task id as parameters, built afresh per call.
 */
#include "Foundation/Analytics/Events/AchievementEvent.h"

namespace Ondara::Analytics::Events {

void AchievementEvent::Fire(const std::string& category, int taskId) const {
    GameEvent::Fire({GameEventParameter("category", category), GameEventParameter("task_id", taskId)}, true, true);
}

}  // namespace Ondara::Analytics::Events
