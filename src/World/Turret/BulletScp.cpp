/*
 * Steers one bullet towards its target each physics step until it hits or the target is gone;
 * TurretAI::Fire supplies the speed and the target.
 */
#include "World/Turret/BulletScp.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"
#include "World/Meteors/MeteorScript.h"

namespace Ondara {

void BulletScp::FixedUpdate() {
    if (spent) return;
    Engine::Transform* aim = target.Get();
    if (aim == nullptr) {
        spent = true;
        Engine::Destroy(gameObject());
        return;
    }
    const float dt = Engine::Time::fixedDeltaTime();
    Engine::Transform* place = transform();
    timer2 += dt;
    const Engine::Vector3 towards = aim->position() - place->position();
    if (towards.magnitude() > 1e-6f) rot = Engine::Quaternion::LookRotation(towards, Engine::Vector3::up());
    // The share of the turn grows with flight time: 0.2 after 0.02 s, and the full turn from 0.1 s
    // on, when the bullet points straight at the body.
    place->SetRotation(Engine::Quaternion::Slerp(place->rotation(), rot, std::min(timer2 * 10, 1.0f)));
    place->SetPosition(place->position() + place->rotation() * Engine::Vector3::forward() * speed);

    const float distance = Engine::Vector3::Distance(place->position(), aim->position());
    if (distance < HIT_DISTANCE) {
        Hit();
    } else if (distance < NEAR_DISTANCE) {
        // Time spent near the meteor adds up and is not reset, so a bullet that circles without
        // coming within 1 still hits.
        timer += dt;
        if (timer > CIRCLING_SECONDS) Hit();
    }
}

void BulletScp::Hit() {
    spent = true;
    Engine::Destroy(gameObject());
    if (Engine::Transform* aim = target.Get()) {
        if (auto* meteor = aim->gameObject()->GetComponent<MeteorScript>()) meteor->bulletCounter += 1;
    }
}

}  // namespace Ondara
