/*
 * Builds the parameter key from the level: level 3 with 20 gems gives level_3 = 20.
 */
#include "Foundation/Analytics/Events/GemCollectorEvent.h"

namespace Ondara::Analytics::Events {

void GemCollectorEvent::Fire(int level, int gatheredGem) const {
    GameEvent::Fire(GameEventParameter("level_" + std::to_string(level), gatheredGem), true, true);
}

}  // namespace Ondara::Analytics::Events
