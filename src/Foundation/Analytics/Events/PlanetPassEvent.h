#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"

namespace Ondara::Analytics::Events {

// Moving to another planet: the planets left and entered, 1-based, with the
// money and gem amounts (not the planet index); then the level attribution
// events and the "Planet" progressions.
class PlanetPassEvent final : public NamedGameEvent {
public:
    constexpr PlanetPassEvent() : NamedGameEvent("planet_pass", FirebaseAnalytics::EventLevelUp, "Planet Upgraded") {}

    // from, to: 0-based planet indexes.
    void Fire(int from, int to) const;
};

}  // namespace Ondara::Analytics::Events
