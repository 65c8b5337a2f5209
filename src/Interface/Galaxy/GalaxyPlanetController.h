#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The planet models of the map, one per catalogue planet, made once per game
// scene under this object and lent to the cells in sight (and copied by the
// transition guide).
class GalaxyPlanetController : public Engine::SceneSingleton<GalaxyPlanetController> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> planets;

    // The model of planet index; null when there is none.
    Engine::GameObject* GetPlanet(int index) const;

protected:
    void Start() override;
};

}  // namespace Ondara
