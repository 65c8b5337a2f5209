#pragma once

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "Foundation/Views/PremiumView.h"

namespace Ondara {

// Stand-in until its subsystem is built: IsPremiumActive tells whether the premium membership is active.
// The premium membership, as far as other parts ask about it; the store side
// and the privileges' timers come with the shop.
class GalaxyClubSubscriptionManager : public Engine::SceneSingleton<GalaxyClubSubscriptionManager, PremiumView> {
public:
    bool premiumActive = false;
    Engine::DateTime tempPremiumStartDate;
    Engine::DateTime tempPremiumEndDate = Engine::DateTime::MinValue;

    bool IsPremiumActive() const override { return premiumActive || IsTemporaryPremiumActive(); }
    // While the device clock is before the end of the last temporary period.
    bool IsTemporaryPremiumActive() const;
    // A temporary period from now, replacing any running one.
    void GiveTemporaryPremium(Engine::TimeSpan duration);
    // IsPremiumActive of the live manager; false without one.
    static bool IsPremiumActiveNow() { return Instance != nullptr && Instance->IsPremiumActive(); }

protected:
    void Awake() override;
    // The privilege of no ads follows the membership.
    void Update() override;
};

}  // namespace Ondara
