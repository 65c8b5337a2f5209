#pragma once

namespace Ondara {

class GameSceneManager;

// Fills the named panel "spacerocketpanel" (opened by a tap on the rocket)
// with the rocket's research list.
void BuildRocketPanel(GameSceneManager& navigator);

}  // namespace Ondara
