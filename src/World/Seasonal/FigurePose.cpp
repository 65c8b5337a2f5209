/*
 * Turns the animator's state and timing into leg swing and body roll, computed afresh each update
 * from state time and clamped progress. Without an animator the figure keeps its last pose.
 */
#include "World/Seasonal/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Quaternion.h"
#include "Engine/World/Animator.h"

namespace Ondara {

void FigurePose::Update() {
    const auto* animator = GetComponent<Engine::Animator>();
    if (animator == nullptr) return;
    const std::string& state = animator->currentState();
    const float time = animator->stateTime();
    const float progress = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
    const bool running = state == "Walk" || state == "Run";
    for (std::size_t i = 0; i < legs.size(); ++i) {
        Engine::Transform* leg = legs[i].Get();
        if (leg == nullptr) continue;
        // Neighbouring legs are a quarter cycle apart: 0, 90, 180 and 270 degrees, with a fifth
        // leg in step with the first.
        const float phase = static_cast<float>(i) * std::numbers::pi_v<float> / 2;
        float swing = 0;
        if (running) swing = std::sin(time * swingRate + phase) * swingDegrees;
        if (state == "Suffer") swing = std::sin(time * 30 + phase) * swingDegrees * 0.4f;
        leg->SetLocalRotation(Engine::Quaternion::Euler({swing, 0, 0}));
    }
    Engine::Transform* turning = body.Get();
    if (turning == nullptr) return;
    float roll = 0;
    if (state == "Death") roll = 180 * progress;
    if (state == "Suffer") roll = 180;
    if (state == "Revive") roll = 180 * (1 - progress);
    turning->SetLocalRotation(Engine::Quaternion::Euler({0, 0, roll}));
    const Engine::Vector3 at = turning->localPosition();
    // Keeps x and z but overwrites y: 0 at roll 0, and 0.6 when the body lies at 180.
    turning->SetLocalPosition({at.x, std::sin(roll * std::numbers::pi_v<float> / 180) * 0.6f + (roll > 90 ? 0.6f : 0), at.z});
}

}  // namespace Ondara
