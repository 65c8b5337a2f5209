/*
 * Dispatches the panel name, then sends a design event: "Shop" gives "Shoppanel_open", joined
 * without a separator.
 */
#include "Foundation/Analytics/Events/PanelOpenEvent.h"

namespace Ondara::Analytics::Events {

void PanelOpenEvent::Fire(const std::string& panelName) const {
    GameEvent::Fire(GameEventParameter("panel", panelName), true, true);
    SendDesignEvent(panelName + EventName());
}

}  // namespace Ondara::Analytics::Events
