#pragma once

#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Time/DateTime.h"
#include "Foundation/Views/PremiumView.h"

namespace Ondara {

// The premium membership: held while the store's subscription runs (read
// from the store at every start, so it lasts across restarts and ends with
// the subscription), or for a while as a daily reward. While premium is on,
// rewarded ads are skipped and the income is doubled; when it ends, both are
// withdrawn. The premium daily reward is 150 gems once every 24 hours.
class GalaxyClubSubscriptionManager : public Engine::PersistentSingleton<GalaxyClubSubscriptionManager, PremiumView> {
public:
    static constexpr const char* PRODUCT_ID = "premium_membership";
    static constexpr double DAILY_GEMS = 150;
    static constexpr int CLUB_MULTIPLIER = 2;

    bool IsGalaxyClubSubscribed = false;
    // The subscription's end (UTC) as the store tells it; none while only
    // the grant in this run knows of it.
    std::optional<Engine::DateTime> subscriptionEndUtc;
    Engine::DateTime tempPremiumStartDate = Engine::DateTime::MinValue;
    Engine::DateTime tempPremiumEndDate = Engine::DateTime::MinValue;

    bool IsPremiumActive() const override;
    bool IsTemporaryPremiumActive() const;
    void ActivatePrivileges();
    void DisablePrivileges();
    bool CanCollectDailyReward() const;
    void CollectSubGemReward();
    void GiveTemporaryPremium(Engine::TimeSpan duration);
    void LoadTemporaryPremiumData();
    // The membership as the store's subscriptions tell it now.
    void RefreshMembership();

    // IsPremiumActive of the live manager; false without one.
    static bool IsPremiumActiveNow() { return Instance != nullptr && Instance->IsPremiumActive(); }

protected:
    void Start() override;
    // Premium that has ended takes its privileges with it; a new economy
    // object (each game scene) gets the income privilege again.
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<void> RestoreMembership();

    int sceneLoadedListener = 0;
    bool privilegesApplied = false;
};

}  // namespace Ondara
