#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The save cycle of the game scene. While a planet change is under way it holds
// back the periodic copy, and the key store refuses writes of temporary keys.
class SaveManagerScript : public Engine::SceneSingleton<SaveManagerScript> {
public:
    bool IsPlanetChanging = false;
};

}  // namespace Ondara

namespace Ondara::Storage {
using Ondara::SaveManagerScript;
}
