/*
 * Turns a planet's name into a localization key and the translated text into its display forms; a
 * planet named "Red Moon" is looked up as "planet_redmoon".
 */
#include "Interface/Galaxy/GalaxyTexts.h"

#include "Engine/Text/TextCase.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara::GalaxyTexts {

std::string Localized(const std::string& prefix, const Planets::PlanetData& planet) {
    std::string key = prefix;
    for (const char c : planet.name) {
        if (c != ' ') key.push_back(Engine::Text::AsciiLower(c));
    }
    return LocalizationFacade::GetText(key);
}

std::string PlanetName(const Planets::PlanetData& planet) { return Engine::Text::ToUpperInvariant(Localized("planet_", planet)); }

std::string ShortPlanetName(const Planets::PlanetData& planet) {
    const std::string name = PlanetName(planet);
    // Without a space, find gives npos and substr keeps the whole name.
    return name.substr(0, name.find(' '));
}

}  // namespace Ondara::GalaxyTexts
