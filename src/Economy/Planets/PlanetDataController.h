#pragma once

#include <vector>

#include "Economy/Planets/PlanetData.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara::Planets {

// The planet catalogue (index = planet index) and the start of a move to
// another planet.
class PlanetDataController : public Engine::SceneSingleton<PlanetDataController> {
public:
    std::vector<PlanetData> planets;

    // Starts the move to planetIndex: saving of temporary keys stops, the
    // panels close, the pass is reported and the rocket leaves; the planet
    // switch follows (planet progression takes the index modulo the catalogue).
    void PassPlanet(int planetIndex);

    // The planet of StoryManager.mapIndex (clamped), or none without a catalogue.
    static const PlanetData* CurrentPlanet();
    // An index read from outside, clamped to the catalogue (0 without one).
    static int ClampPlanetIndex(int index);
};

}  // namespace Ondara::Planets
