#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// Clips the drawing and the pointer hits of the objects below to this
// object's rectangle. The object's own graphic is drawn only with showMaskGraphic.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace Engine
