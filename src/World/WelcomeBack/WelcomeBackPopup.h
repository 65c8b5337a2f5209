#pragma once

namespace Ondara {

// Fills the panel "welcome back" with its popup: the time away, the eight
// batteries, the storage limit, the money and astronauts gathered and the
// three claim buttons, and the WelcomeBackDisplay that drives them.
void AddWelcomeBackPopup();

}  // namespace Ondara
