#pragma once

#include "Economy/Views/RewardEffectView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: a reward's money or gems reach the wallet (or the gem collector); here at once, without the flight.
class ResourceGatherEffect : public Engine::SceneSingleton<ResourceGatherEffect, RewardEffectView> {
public:
    void GiveMoneyWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source) override;
    void GiveGemWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source,
                              bool toGemCollector) override;
    bool IsActive() const override { return isActive; }

    bool isActive = false;
};

}  // namespace Ondara
