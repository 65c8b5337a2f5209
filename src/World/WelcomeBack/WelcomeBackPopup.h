#pragma once

#include <string>

namespace Ondara {

// Fills the panel "welcome back" with its popup: the time away, the eight
// batteries, the storage limit, the money and astronauts gathered and the
// three claim buttons, and the WelcomeBackDisplay that drives them.
void AddWelcomeBackPopup();

// Gives the popup's gem price and astronaut count the pictures the HUD shows
// them with; those are drawn above the world, so they come in afterwards.
void ShowWelcomeBackPictures(const std::string& gemSprite, const std::string& astronautSprite);

}  // namespace Ondara
