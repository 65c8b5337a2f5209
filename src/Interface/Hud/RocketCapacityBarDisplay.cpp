#include "Interface/Hud/RocketCapacityBarDisplay.h"

#include <cmath>

#include "Economy/Research/ResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara {

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// The shorter way round, as an angle interpolation does.
float LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float RocketCapacityBarDisplay::LoadShare(double astronautInRocket, double rocketCapacity, double addedCapacity) {
    return static_cast<float>(astronautInRocket) / static_cast<float>(rocketCapacity + addedCapacity);
}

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
    const float t = 10 * Engine::Time::deltaTime();
    if (capacityBar) capacityBar->fillAmount = Lerp(capacityBar->fillAmount, target.fill, t);
    if (Engine::RectTransform* icon = rocketImage.Get()) {
        const Engine::Vector2 at = icon->anchoredPosition();
        icon->SetAnchoredPosition({Lerp(at.x, target.x, t), Lerp(at.y, target.y, t)});
        const Engine::Vector3 euler = icon->transform()->localEulerAngles();
        icon->transform()->SetLocalEulerAngles({euler.x, euler.y, LerpAngle(euler.z, target.angle, t)});
    }
}

}  // namespace Ondara
