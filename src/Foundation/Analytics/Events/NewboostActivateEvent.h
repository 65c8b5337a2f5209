#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A boost activated from the inventory: its name, and one "Boost" spent.
class NewboostActivateEvent final : public NamedGameEvent {
public:
    constexpr NewboostActivateEvent() : NamedGameEvent("newboost_activate", "newboost_activate", "newboost_activate") {}

    // boostName: the boost record's Name.
    void Fire(const std::string& boostName) const;
};

}  // namespace Ondara::Analytics::Events
