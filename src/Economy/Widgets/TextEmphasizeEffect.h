#pragma once

#include <memory>

#include "Engine/Core/Behaviour.h"

namespace Engine {
class Tween;
}

namespace Ondara {

// A short punch of a text's scale that draws the eye to it.
class TextEmphasizeEffect : public Engine::Behaviour {
public:
    float size = 0.7f;
    float speed = 0.25f;  // seconds
    std::shared_ptr<Engine::Tween> lastTween;

    // Restarts the punch from the resting scale 1, so repeated calls never let the scale drift.
    void Emphasize();
};

}  // namespace Ondara
