#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// A UFO whose dish (the first child's first child) spins.
class UfoAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> gemShowerParticle;
    Engine::Ref<Engine::GameObject> flashyBG;
    float rotationSpeed = 90;  // degrees per second

    // Called by the scene's animation.
    void ActivateFlashyBG();
    void PlayGemShowerParticle();

protected:
    void Update() override;
};

}  // namespace Ondara
