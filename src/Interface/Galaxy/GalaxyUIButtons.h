#pragma once

namespace Ondara::GalaxyUIButtons {

// The HUD's galaxy button: the main interface hides and the map opens.
void OpenGalaxyUI();
// The map's back button: the main interface comes back and the map closes.
void CloseGalaxyUI();

}  // namespace Ondara::GalaxyUIButtons
