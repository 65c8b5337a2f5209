#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

// Softens what is drawn below it inside its rectangle (a blurred backdrop);
// its colour tints the result.
class Blur : public Graphic {
public:
    float blurRadius = 8;  // canvas units

    void AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const override;
};

}  // namespace Engine
