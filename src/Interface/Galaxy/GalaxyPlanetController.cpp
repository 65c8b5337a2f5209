/*
 * Makes one hidden copy of each catalogue model at start and hands the copies out by planet index.
 */
#include "Interface/Galaxy/GalaxyPlanetController.h"

#include "Economy/Planets/PlanetDataController.h"

namespace Ondara {

void GalaxyPlanetController::Start() {
    const Planets::PlanetDataController* catalogue = Planets::PlanetDataController::Instance;
    if (catalogue == nullptr) return;
    for (const Planets::PlanetData& planet : catalogue->planets) {
        Engine::GameObject* model = planet.planetModel ? Engine::Instantiate(planet.planetModel.Get(), transform()) : nullptr;
        if (model != nullptr) model->SetActive(false);
        // A planet without a model still adds a null entry, so that positions here keep matching
        // the catalogue's indices.
        planets.emplace_back(model);
    }
}

Engine::GameObject* GalaxyPlanetController::GetPlanet(int index) const {
    if (index < 0 || index >= static_cast<int>(planets.size())) return nullptr;
    return planets[static_cast<std::size_t>(index)].Get();
}

}  // namespace Ondara
