#pragma once

namespace Ondara {

// The full-screen cover that hides a planet switch and lifts when the game
// scene starts: a dark sheet above the panels, which StoryManager fades.
void AddPlanetCover();

}  // namespace Ondara
