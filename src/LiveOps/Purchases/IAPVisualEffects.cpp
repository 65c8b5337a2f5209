/*
 * Copies a confetti template to each spawn point of the scene and lets the copies expire by
 * themselves.
 */
#include "LiveOps/Purchases/IAPVisualEffects.h"

#include <vector>

namespace Ondara::IAP::Common {

void IAPVisualEffects::InitializeConfettiPoints() {
    // Searches by tag only when the held object is gone, so repeated effects in one scene reuse
    // it.
    if (confettiPointsObj.Get() == nullptr) confettiPointsObj = Engine::GameObject::FindWithTag(CONFETTI_POINTS_TAG);
}

void IAPVisualEffects::PlayConfettiEffect() {
    InitializeConfettiPoints();
    Engine::GameObject* points = confettiPointsObj.Get();
    const Engine::GameObject* original = confettiTemplate.Get();
    if (points == nullptr || original == nullptr) return;
    // A copy: the bursts join the points' parent.
    const std::vector<Engine::Transform*> spawnPoints = points->transform()->GetChildren();
    for (Engine::Transform* point : spawnPoints) {
        Engine::GameObject* burst = Engine::Instantiate(original, point->parent());
        // Local values can be copied as they are because burst and point share a parent.
        burst->transform()->SetLocalPosition(point->localPosition());
        burst->transform()->SetLocalRotation(point->localRotation());
        burst->transform()->SetLocalScale(burst->transform()->localScale() * CONFETTI_SCALE);
        // Switched on only once it is in place.
        burst->SetActive(true);
        Engine::Destroy(burst, CONFETTI_SECONDS);
    }
}

}  // namespace Ondara::IAP::Common
