/*
 * Sets the playback speed of the deer's animators each frame, from the distance this object has
 * moved or from a fixed value.
 */
#include "World/Seasonal/SledMovement.h"

#include "Engine/Core/Transform.h"
#include "Engine/World/Animator.h"

namespace Ondara {

void SledMovement::Update() {
    if (perm) {
        speed = FIXED_SPEED;
    } else {
        const Engine::Vector3 now = transform()->position();
        // The distance is per frame, not per second: a move of 0.1 units gives speed 1.
        speed = SPEED_PER_STEP * (now - lastPos).magnitude();
        lastPos = now;
    }
    for (const auto& deer : deerList) {
        if (Engine::Animator* animator = deer ? deer->GetComponent<Engine::Animator>() : nullptr) animator->speed = speed;
    }
}

}  // namespace Ondara
