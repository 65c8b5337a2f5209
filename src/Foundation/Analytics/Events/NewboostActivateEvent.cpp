/*
 * Dispatches the boost name, then reports one Boost spent, using the name as both item type and
 * item id.
 */
#include "Foundation/Analytics/Events/NewboostActivateEvent.h"

namespace Ondara::Analytics::Events {

void NewboostActivateEvent::Fire(const std::string& boostName) const {
    GameEvent::Fire(GameEventParameter("boost_name", boostName), true, true);
    SendResourceEvent(ResourceFlowType::SINK, "Boost", 1.0f, boostName, boostName);
}

}  // namespace Ondara::Analytics::Events
