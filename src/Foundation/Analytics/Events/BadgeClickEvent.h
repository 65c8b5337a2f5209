#pragma once

#include <string>

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A tap on a special event's HUD badge, reported under names made from the
// special event's name: "<name with spaces as _>_<Size>_Badge" to the
// app-analytics service and "<name> <Size> Badge" to the social service.
class BadgeClickEvent : public NamedGameEvent {
public:
    void Fire(const std::string& specialEvent) const;
    // With the chosen discount's store key as "Bundle".
    void Fire(const std::string& specialEvent, const std::string& bundle) const;

protected:
    // size: "Big" or "Small".
    constexpr BadgeClickEvent(const char* eventName, const char* size)
        : NamedGameEvent(eventName, eventName, eventName), size(size) {}

private:
    void FireBadge(const std::string& specialEvent, std::vector<GameEventParameter> parameters) const;

    const char* size;
};

}  // namespace Ondara::Analytics::Events
