#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Ref.h"

namespace Ondara {

// A homing bullet: turns ever faster towards its meteor's body, flies speed
// metres per physics step and, on arrival, counts one hit on the meteor.
class BulletScp : public Engine::Behaviour {
public:
    static constexpr float HIT_DISTANCE = 1;
    static constexpr float NEAR_DISTANCE = 2;
    static constexpr float CIRCLING_SECONDS = 0.5f;

    float speed = 0;
    Engine::Ref<Engine::Transform> target;
    float timer = 0;
    float timer2 = 0;
    Engine::Quaternion rot = Engine::Quaternion::identity();

protected:
    void FixedUpdate() override;

private:
    void Hit();
    bool spent = false;
};

}  // namespace Ondara
