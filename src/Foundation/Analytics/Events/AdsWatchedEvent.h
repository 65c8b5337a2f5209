#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A count of completed rewarded videos reached: also an attribution event of
// the same name, without values. Not sent to the social service.
class AdsWatchedEvent : public NamedGameEvent {
public:
    void Fire() const;

protected:
    constexpr explicit AdsWatchedEvent(const char* eventName) : NamedGameEvent(eventName, eventName, OFF) {}
};

}  // namespace Ondara::Analytics::Events
