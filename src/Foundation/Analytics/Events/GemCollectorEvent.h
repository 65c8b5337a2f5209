#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// The gem collector's gems, reported under a key naming its level ("level_3").
class GemCollectorEvent : public NamedGameEvent {
public:
    void Fire(int level, int gatheredGem) const;

protected:
    using NamedGameEvent::NamedGameEvent;
};

}  // namespace Ondara::Analytics::Events
