/*
 * Fills the built colonies from one count, changing their live records in memory without writing
 * to the key store.
 */
#include "Economy/Colonies/ColonyArrivals.h"

#include "Economy/Colonies/GameColoniesManager.h"

namespace Ondara {

void AddAstronautsToColonies(double astronauts) {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    // The negated comparison also turns away NaN.
    if (colonies == nullptr || !(astronauts > 0)) return;
    double left = astronauts;
    for (GameColoniesManager::ColoniesInGameModel* colony : colonies->GetColonyHouses()) {
        const double capacity = colony->colonySpec->colonyCapacity;
        const double free = capacity - colony->colonyPopulation - colony->colonyOnTheWayPopulation;
        if (free <= 0) continue;  // full (or over, after a capacity fell): left as it is
        if (left > free) {
            // With capacity 100, population 60 and 10 on the way, 50 arrivals raise the population
            // to 90 and leave 20 for the next colony.
            colony->colonyPopulation = capacity - colony->colonyOnTheWayPopulation;
            left -= free;
        } else {
            colony->colonyPopulation += left;
            return;
        }
    }
}

}  // namespace Ondara
