#pragma once

namespace Ondara {

class GameSceneManager;

// Fills the named panel "build silo": the batteries, the time limit and the build and unlock buttons.
void BuildSolarPanelPanel(GameSceneManager& navigator);

}  // namespace Ondara
