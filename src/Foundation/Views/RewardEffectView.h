#pragma once

#include "Engine/Core/SingletonView.h"
#include "Engine/Core/Vector3.h"
#include "Foundation/Analytics/ResourceSource.h"

namespace Ondara {

// Paying a reward with the fly-in animation (World/Effects/ResourceGatherEffect).
class RewardEffectView : public Engine::SingletonView<RewardEffectView> {
public:
    virtual void GiveMoneyWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source) = 0;
    virtual void GiveGemWithAnimation(double amount, Engine::Vector3 origin, const Analytics::ResourceSource& source,
                                      bool toGemCollector) = 0;
    // The coins of money already credited, flying to the counter.
    virtual void ShowMoneyFlyIn(double amount, Engine::Vector3 origin) = 0;
    // The gems already credited, flying to the counter.
    virtual void ShowGemFlyIn(double amount, Engine::Vector3 origin) { (void)amount, (void)origin; }
    // Whether a burst has particles in flight.
    virtual bool IsActive() const = 0;
};

}  // namespace Ondara
