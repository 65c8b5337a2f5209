/*
 * Moves objects by small steps: the rotations scale with delta time, while the pulse is computed
 * afresh from the game time.
 */
#include "Interface/Components/SimpleMotions.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"

namespace Ondara {

void BGRotator::Update() { transform()->Rotate({0, 0, rotationSpeed * Engine::Time::deltaTime()}); }

// Beats every pi / 4 seconds, between 0.75 * 0.25 = 0.1875 and 0.875 * 0.25 = 0.21875.
float TapHandSinus::ScaleAt(float time) { return (std::abs(std::sin(4 * time)) * 0.125f + 0.75f) * 0.25f; }

void TapHandSinus::Update() {
    const float scale = ScaleAt(Engine::Time::time());
    transform()->SetLocalScale({scale, scale, scale});
}

void FlashEffect::FixedUpdate() { transform()->Rotate({0, 0, DEGREES_PER_SECOND * Engine::Time::deltaTime()}); }

void AnimationDisabler::Disable() { gameObject()->SetActive(false); }

}  // namespace Ondara
