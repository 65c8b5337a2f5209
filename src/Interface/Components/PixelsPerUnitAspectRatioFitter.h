#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Sets the pixels-per-unit multiplier of the image on its object to the
// screen's width over its height, once, when it starts.
class PixelsPerUnitAspectRatioFitter : public Engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Ondara
