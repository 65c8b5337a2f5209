#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// One-line motions the panels and badges carry.

// Turns its object about its own z axis, rotationSpeed degrees a second.
class BGRotator : public Engine::Behaviour {
public:
    float rotationSpeed = 10;

protected:
    void Update() override;
};

// A tap-hand icon pulsing between 0.1875 and 0.21875 of its size with the game time.
class TapHandSinus : public Engine::Behaviour {
public:
    static float ScaleAt(float time);

protected:
    void Update() override;
};

// Turns its object about its forward axis, 30 degrees a second, in physics steps.
class FlashEffect : public Engine::Behaviour {
public:
    static constexpr float DEGREES_PER_SECOND = 30;

protected:
    void FixedUpdate() override;
};

// Switches its own object off, from an animation event.
class AnimationDisabler : public Engine::Behaviour {
public:
    void Disable();
};

}  // namespace Ondara
