#pragma once

#include "Foundation/Analytics/Events/NamedGameEvent.h"
#include "Foundation/Storage/StoredKey.h"

namespace Ondara::Analytics::Events {

// Reported once per installation, the first time the player moves to one planet.
class PlanetMilestoneEvent : public NamedGameEvent {
public:
    // On a move to the milestone's planet, while its logged key is not yet 1:
    // sets the key to 1, then fires with the money and gem amounts (and the
    // planet index when the milestone asks for it: that of the planet left,
    // since the key store still holds it).
    void FireOnPass(int newPlanetIndex) const;

protected:
    constexpr PlanetMilestoneEvent(const char* eventName, const char* firebaseName, const char* facebookName,
                                   const Storage::StoredKey& loggedKey, int planetIndex, bool withPlanetIndex)
        : NamedGameEvent(eventName, firebaseName, facebookName),
          loggedKey(&loggedKey),
          planetIndex(planetIndex),
          withPlanetIndex(withPlanetIndex) {}

private:
    const Storage::StoredKey* loggedKey;
    int planetIndex;
    bool withPlanetIndex;
};

}  // namespace Ondara::Analytics::Events
