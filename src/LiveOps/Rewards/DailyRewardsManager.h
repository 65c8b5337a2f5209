#pragma once

#include <memory>
#include <string>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Time/DateTime.h"
#include "Interface/Views/DailyRewardsView.h"
#include "LiveOps/Rewards/DailyReward.h"

namespace Ondara::Shop::DailyRewards {

// The daily-rewards calendar: one reward a day from the built-in calendar,
// collectable once a full day (device clock) has passed since the last one.
// The calendar shows pages of 30 days; the reward collected on day d of page
// m is entry 30m + d, the entries repeating from the start after the last.
// A device clock set earlier than the last collection counts as "not yet".
class DailyRewardsManager : public Engine::SceneSingleton<DailyRewardsManager, DailyRewardsView> {
public:
    static constexpr int DAYS_PER_MONTH = 30;
    static constexpr const char* SHOP = "Shop";
    static constexpr const char* NOTIFY = "Notify";

    int lastCollectedDailyRewardId = -1;
    Engine::DateTime lastDailyRewardCollectDate = Engine::DateTime::MinValue;
    bool IsInitialized = false;

    bool CanCollectDailyReward() const override;
    // Until the next reward is collectable; negative once it is.
    Engine::TimeSpan GetRemainingTimeToCollect() const;
    // The day (0 to 29) of the page that the next collection hands out.
    int GetDailyRewardToCollect() const;
    // The page of the next collection.
    int GetMonthId() const;
    // The calendar's entry number n, counted on past the end from the start
    // again; null while the calendar is not loaded.
    const Data::DailyReward* GetDailyReward(int entryNumber) const;
    // Grants today's reward. False, with nothing granted or stored, when it is
    // not collectable yet or its entry cannot be granted (a bad value, an
    // unknown boost). collectLocation ("Shop" or "Notify") picks the event.
    bool Collect(const std::string& collectLocation);

protected:
    void Start() override;

private:
    std::shared_ptr<const Data::DailyRewardsYaml> document;
};

}  // namespace Ondara::Shop::DailyRewards
