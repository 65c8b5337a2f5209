#pragma once

#include "Engine/Core/SceneSingleton.h"
#include "Foundation/Views/PremiumView.h"

namespace Ondara {

// Stand-in until its subsystem is built: IsPremiumActive tells whether the premium membership is active.
// The premium membership, as far as other parts ask about it; the store side
// and the privileges' timers come with the shop.
class GalaxyClubSubscriptionManager : public Engine::SceneSingleton<GalaxyClubSubscriptionManager, PremiumView> {
public:
    bool premiumActive = false;

    bool IsPremiumActive() const override { return premiumActive; }
    // IsPremiumActive of the live manager; false without one.
    static bool IsPremiumActiveNow() { return Instance != nullptr && Instance->IsPremiumActive(); }

protected:
    // The privilege of no ads follows the membership.
    void Update() override;
};

}  // namespace Ondara
