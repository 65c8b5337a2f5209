#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

// Sizes the object to what its layout group's children need, along each axis
// set to PREFERRED_SIZE. The layout group on the same object applies it.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { UNCONSTRAINED, PREFERRED_SIZE };
    FitMode horizontalFit = FitMode::UNCONSTRAINED;
    FitMode verticalFit = FitMode::UNCONSTRAINED;
};

}  // namespace Engine
