#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stand-in until its subsystem is built: the statistics panel takes the shipping load and colony occupancy in percent.
// The statistics panel's status rows; the economy writes the two loads every frame.
class StatsDisplay : public Engine::Behaviour {
public:
    int percentageShipping = 0;  // mined kg per minute over the fleet's capacity, truncated
    int percentageColony = 0;    // colony occupancy, rounded half to even
};

}  // namespace Ondara
