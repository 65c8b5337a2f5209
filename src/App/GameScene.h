#pragma once

namespace Ondara::App {

// Scene 1: the colony and its managers, panels and HUD.
void BuildGameScene();

}  // namespace Ondara::App
