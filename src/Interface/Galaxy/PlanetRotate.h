#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// A planet turning a degree a frame about its own axis.
class PlanetRotate : public Engine::Behaviour {
public:
    Engine::Vector3 rotateTo = Engine::Vector3::up();

protected:
    void Update() override {
        transform()->SetLocalRotation(transform()->localRotation() * Engine::Quaternion::AngleAxis(1, rotateTo));
    }
};

// A planet's glow turning in the screen's plane about its own centre.
class PlanetGlowRotater : public Engine::Behaviour {
public:
    float angle = 1;

protected:
    void Update() override {
        transform()->SetRotation(Engine::Quaternion::AngleAxis(angle, Engine::Vector3::forward()) * transform()->rotation());
    }
};

}  // namespace Ondara
