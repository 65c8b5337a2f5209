#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A named panel opened: "panel" and a design event named after the panel.
class PanelOpenEvent final : public NamedGameEvent {
public:
    constexpr PanelOpenEvent() : NamedGameEvent("panel_open", "panel_open", "panel_open") {}

    void Fire(const std::string& panelName) const;
};

}  // namespace Ondara::Analytics::Events
