/*
 * Turns the dish a little each frame and offers two calls that switch on effect objects.
 */
#include "World/Seasonal/UfoAnimation.h"

#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"

namespace Ondara {

void UfoAnimation::ActivateFlashyBG() {
    if (flashyBG) flashyBG->SetActive(true);
}

void UfoAnimation::PlayGemShowerParticle() {
    if (gemShowerParticle) gemShowerParticle->SetActive(true);
}

void UfoAnimation::Update() {
    Engine::Transform* first = transform()->GetChild(0);
    Engine::Transform* dish = first != nullptr ? first->GetChild(0) : nullptr;
    if (dish == nullptr) return;
    // Multiplying on the right spins the dish about its own z axis, however it is tilted; at 90
    // degrees per second, a 0.1 s frame adds 9 degrees.
    dish->SetLocalRotation(dish->localRotation() * Engine::Quaternion::Euler({0, 0, rotationSpeed * Engine::Time::deltaTime()}));
}

}  // namespace Ondara
