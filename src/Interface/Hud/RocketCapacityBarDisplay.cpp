/*
 * Each frame computes the load share from the wallet and research bonus, turns it into a target
 * pose, and moves the bar and icon part of the way there. Without a wallet nothing moves.
 */
#include "Interface/Hud/RocketCapacityBarDisplay.h"

#include <cmath>

#include "Economy/Research/ResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara {

// The capacities are added in double before narrowing: 50 aboard with 150 + 50 capacity gives
// 0.25.
float RocketCapacityBarDisplay::LoadShare(double astronautInRocket, double rocketCapacity, double addedCapacity) {
    return static_cast<float>(astronautInRocket) / static_cast<float>(rocketCapacity + addedCapacity);
}

// The height rises to the middle and falls again. For the small bar, share 0 gives x -68, y 110,
// angle 30; 0.5 gives 0, 130, 0; and 1 gives 68, 110, -30.
RocketCapacityBarDisplay::Pose RocketCapacityBarDisplay::Target(float f, bool bigBar) {
    const float low = bigBar ? 122.5f : 110.0f;
    const float high = bigBar ? 142.5f : 130.0f;
    Pose pose;
    pose.fill = 0.414f + 0.172f * f;
    pose.x = -68.0f + 136.0f * f;
    pose.angle = 30.0f - 60.0f * f;
    pose.y = f < 0.5f ? low + 40.0f * f : high - 40.0f * (f - 0.5f);
    return pose;
}

void RocketCapacityBarDisplay::Update() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet == nullptr) return;
    const double added = ResearchManager::Instance != nullptr ? ResearchManager::Instance->eIncreaseSpaceRocketCapacityByValue : 0;
    const Pose target = Target(LoadShare(wallet->astronautInRocket, wallet->rocketCapacity, added), bigBar);
    // A frame of 0.02 seconds gives 0.2, a fifth of the remaining gap.
    const float t = 10 * Engine::Time::deltaTime();
    if (capacityBar) capacityBar->fillAmount = Engine::Mathf::Lerp(capacityBar->fillAmount, target.fill, t);
    if (Engine::RectTransform* icon = rocketImage.Get()) {
        const Engine::Vector2 at = icon->anchoredPosition();
        icon->SetAnchoredPosition({Engine::Mathf::Lerp(at.x, target.x, t), Engine::Mathf::Lerp(at.y, target.y, t)});
        // LerpAngle treats 330 and -30 degrees as the same direction, so the icon does not spin
        // the long way round.
        const Engine::Vector3 euler = icon->transform()->localEulerAngles();
        icon->transform()->SetLocalEulerAngles({euler.x, euler.y, Engine::Mathf::LerpAngle(euler.z, target.angle, t)});
    }
}

}  // namespace Ondara
