#pragma once

#include "Foundation/Views/RewardEffectView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Pays rewards with the fly-in: the whole amount is reported at once, the
// wallet (or the gem collector) is credited as the particles arrive. Without
// a fly-in in the scene the reward is credited at once.
class ResourceGatherEffect : public Engine::SceneSingleton<ResourceGatherEffect, RewardEffectView> {
public:
    // True while a burst has particles in flight.
    bool isActive = false;

    void GiveMoneyWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source) override;
    void GiveGemWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source,
                              bool toGemCollector) override;
    void ShowMoneyFlyIn(double amount, Engine::Vector3 origin) override;
    void ShowGemFlyIn(double amount, Engine::Vector3 origin) override;
    bool IsActive() const override { return isActive; }
};

}  // namespace Ondara
