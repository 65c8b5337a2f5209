#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// The economy's first start on this installation: marks key
// "FirstStartEventFired" and starts the "Planet" and "Prestige" progressions.
class FirstStartEvent final : public NamedGameEvent {
public:
    constexpr FirstStartEvent() : NamedGameEvent("first_start", "first_start", "first_start") {}

    // mapIndex: the current planet index.
    void Fire(int mapIndex) const;
};

}  // namespace Ondara::Analytics::Events
