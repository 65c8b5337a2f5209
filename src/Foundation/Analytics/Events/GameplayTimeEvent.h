#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// A play-time mark, sent as a design event only (both general services are off).
class GameplayTimeEvent final : public NamedGameEvent {
public:
    constexpr GameplayTimeEvent() : NamedGameEvent("gameplay_time", OFF, OFF) {}

    // time: seconds played.
    void Fire(float time) const;
};

}  // namespace Ondara::Analytics::Events
