#pragma once

#include <string>

#include "Economy/Planets/PlanetData.h"

namespace Ondara::GalaxyTexts {

// The localized text of prefix + the planet's name in lower case without spaces.
std::string Localized(const std::string& prefix, const Planets::PlanetData& planet);
// The planet's name in upper case.
std::string PlanetName(const Planets::PlanetData& planet);
// Its first word only, as the map's cells and the guide write it.
std::string ShortPlanetName(const Planets::PlanetData& planet);

}  // namespace Ondara::GalaxyTexts
