/*
 * Looks up the current planet once at start and puts its short name into the UIText on the same
 * object, whose text stays as it was if either is missing.
 */
#include "Interface/Galaxy/PlanetNameWriter.h"

#include "Economy/Planets/PlanetDataController.h"
#include "Engine/UI/UIText.h"
#include "Interface/Galaxy/GalaxyTexts.h"

namespace Ondara {

void PlanetNameWriter::Start() {
    auto* label = GetComponent<Engine::UIText>();
    const Planets::PlanetData* planet = Planets::PlanetDataController::CurrentPlanet();
    if (label != nullptr && planet != nullptr) label->text = GalaxyTexts::ShortPlanetName(*planet);
}

}  // namespace Ondara
