#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Writes the current planet's name into the text on its object when it starts.
class PlanetNameWriter : public Engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Ondara
