/*
 * Drives a site part from the animator beside it: Awake hooks the event callback once, and Update
 * works out the scale anew each frame from the state's name and progress. Scales are derived from
 * restScale, so nothing adds up over time and other states show the rest size.
 */
#include "World/Construction/ConstructionSitePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/World/Animator.h"
#include "World/Construction/ConstructionAnimationEvents.h"

namespace Ondara {

void ConstructionSitePose::Awake() {
    auto* animator = GetComponent<Engine::Animator>();
    if (animator == nullptr) return;
    animator->onEvent = [this](const std::string& name) {
        // The construction sequence gets the event first; only names it does not know are tested
        // for "Puff".
        if (auto* events = GetComponent<ConstructionAnimationEvents>(); events != nullptr && events->OnAnimationEvent(name)) return;
        if (name != "Puff") return;
        for (const auto& puff : puffs) {
            // A puff still on show is left to finish, while a hidden one can be let out again by a
            // later event.
            if (puff && !puff->activeSelf()) puff->SetActive(true);
        }
    };
}

void ConstructionSitePose::Update() {
    if (Engine::GameObject* gear = spinning.Get(); gear != nullptr && gear->activeInHierarchy()) {
        Engine::Transform* t = gear->transform();
        // 90 degrees a second, a full turn in 4 seconds whatever the frame rate.
        t->SetLocalRotation(t->localRotation() * Engine::Quaternion::Euler({0, 90 * Engine::Time::deltaTime(), 0}));
    }
    const auto* animator = GetComponent<Engine::Animator>();
    if (animator == nullptr) return;
    const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
    const std::string& state = animator->currentState();
    if (part == Part::SCAFFOLD) {
        // Starts at a quarter of the height: t = 0.5 gives 0.25 + 0.375 = 0.625.
        const float rise = state == "Build" ? 0.25f + 0.75f * t : 1;
        transform()->SetLocalScale({restScale.x, restScale.y * rise, restScale.z});
    } else if (part == Part::BUILDING) {
        // One sine wave that fades out: at t = 0.25 the height is 1.135 and the width 0.865, at t
        // = 0.75 the height is 0.955, and at t = 1 both are back at 1.
        const float bounce = state == "End" ? 1 + 0.18f * std::sin(t * std::numbers::pi_v<float> * 2) * (1 - t) : 1;
        transform()->SetLocalScale({restScale.x * (2 - bounce), restScale.y * bounce, restScale.z * (2 - bounce)});
    }
}

}  // namespace Ondara
