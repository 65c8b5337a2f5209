#pragma once

#include "Economy/Views/FigureParts.h"

namespace Ondara {

// The world's parts of the economy's figures, for AddEconomyToGameScene: an
// astronaut's walker, a building's or conveyor's path.
FigureParts WorldFigureParts();

// Adds the colony world to the game scene being built: the rocket and its
// multiplier timer, the decorative walkers, the reward fly-in effect, the
// turret's activation state and the research decorations. Comes after the
// economy, whose wallet it hands the rocket.
void AddWorldToGameScene();

}  // namespace Ondara
