/*
 * Takes a puff through two phases switched by groving: growth while the timer runs, then shrinking
 * until the scale passes below zero and the object is hidden. OnDisable puts scale, timer and
 * phase back for the next showing.
 */
#include "World/Construction/ConsSmoke.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"
#include "Foundation/ManagerCalls.h"

namespace Ondara {

namespace {

constexpr float SWELL_PAST = 1.1f;
// Lies below zero because the lerp only closes in on its target: aimed at 0, the scale would not
// pass the x < 0 test that hides the puff.
constexpr float SHRINK_TO = -0.1f;

}  // namespace

void ConsSmoke::Update() {
    Engine::Transform* at = transform();
    const float dt = Engine::Time::deltaTime();
    if (groving) {
        if (at->localScale().x > scaleHorizon) return;
        // Capped at 1 so that a long frame lands on the target instead of overshooting it.
        const float fraction = std::min(1.0f, 3 * dt);
        at->SetLocalScale(Engine::Vector3::Lerp(at->localScale(), Engine::Vector3::one() * (scaleHorizon * SWELL_PAST), fraction));
        timer -= dt;
        if (timer < 0) {
            ManagerCalls::PlaySound("buildhouse");
            groving = false;
        }
        return;
    }
    const float fraction = std::min(1.0f, 2 * dt);
    at->SetLocalScale(Engine::Vector3::Lerp(at->localScale(), Engine::Vector3::one() * SHRINK_TO, fraction));
    if (at->localScale().x < 0) gameObject()->SetActive(false);
}

void ConsSmoke::OnDisable() {
    groving = true;
    transform()->SetLocalScale(Engine::Vector3::zero());
    timer = 0.5f;
}

}  // namespace Ondara
