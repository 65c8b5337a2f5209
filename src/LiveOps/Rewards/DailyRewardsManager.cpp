/*
 * Decides when a daily reward may be collected, which calendar entry it is, and what is recorded
 * afterwards. The id of the last collection yields both page and day, and the saved local date
 * yields the waiting time. Start restores both from the key store and takes the parsed calendar
 * from the serializer. Collect checks, grants, notifies, stores the new state and then refreshes
 * the calendar panel, while the query methods only read that state.
 */
#include "LiveOps/Rewards/DailyRewardsManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Views/PushNotificationView.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "LiveOps/Rewards/DailyRewardGrant.h"
#include "LiveOps/Rewards/DailyRewardSerializer.h"
#include "LiveOps/Rewards/DailyRewardsPanelController.h"

namespace Ondara::Shop::DailyRewards {

namespace {

using Storage::LocalData;

// The collection that comes next, counted from 0.
int NextCollection(int lastCollected) { return std::max(0, lastCollected + 1); }

}  // namespace

// An absent or unreadable date leaves MinValue, so a reward is collectable at once. An empty
// calendar counts as not initialized, which blocks collection.
void DailyRewardsManager::Start() {
    auto& store = KeyStore();
    if (store.HasData(LocalData::LastCollectedDailyRewardId)) {
        // Outside input: a count below "none yet" reads as none yet.
        lastCollectedDailyRewardId = std::max(-1, store.GetInt(LocalData::LastCollectedDailyRewardId));
    } else {
        store.Set(LocalData::LastCollectedDailyRewardId, -1);
        lastCollectedDailyRewardId = -1;
    }
    const std::string stored = store.GetString(LocalData::LastDailyRewardCollectDate);
    Engine::DateTime date;
    if (!stored.empty() && Engine::Text::TryParseInvariantDate(stored, date)) lastDailyRewardCollectDate = date;
    document = Serialization::DailyRewardSerializer::CachedData();
    IsInitialized = document != nullptr && !document->DailyRewards.empty();
}

// Strictly more than a day must pass: after a collection at 10:00:00, the next day's 10:00:00
// still says no and the tick after it says yes.
bool DailyRewardsManager::CanCollectDailyReward() const {
    if (!IsInitialized) return false;
    const Engine::DateTime now = Engine::Clock::LocalNow();
    // A clock set back before the last collection is never a new day.
    return now.Ticks() >= lastDailyRewardCollectDate.Ticks() &&
           lastDailyRewardCollectDate.Ticks() + Engine::TimeSpan::TICKS_PER_DAY < now.Ticks();
}

// Collected at 10:00 and asked at 16:00, this gives 18 hours; with the clock set back to 08:00 it
// gives 26.
Engine::TimeSpan DailyRewardsManager::GetRemainingTimeToCollect() const {
    return Engine::TimeSpan(lastDailyRewardCollectDate.Ticks() + Engine::TimeSpan::TICKS_PER_DAY -
                            Engine::Clock::LocalNow().Ticks());
}

// After id 34 the next collection is 35, which is day 35 % 30 = 5 of page 35 / 30 = 1. With id -1
// both are 0.
int DailyRewardsManager::GetDailyRewardToCollect() const {
    return NextCollection(lastCollectedDailyRewardId) % DAYS_PER_MONTH;
}

int DailyRewardsManager::GetMonthId() const { return NextCollection(lastCollectedDailyRewardId) / DAYS_PER_MONTH; }

// The pointer refers into the document this manager holds, so callers do not own it. With 40
// entries, number 45 gives entry 5.
const Data::DailyReward* DailyRewardsManager::GetDailyReward(int entryNumber) const {
    if (document == nullptr || document->DailyRewards.empty() || entryNumber < 0) return nullptr;
    const auto& rewards = document->DailyRewards;
    return &rewards[static_cast<std::size_t>(entryNumber) % rewards.size()];
}

bool DailyRewardsManager::Collect(const std::string& collectLocation) {
    if (!CanCollectDailyReward()) return false;
    const int collection = NextCollection(lastCollectedDailyRewardId);
    const Data::DailyReward* reward = GetDailyReward(collection);
    if (reward == nullptr) return false;
    // Whatever can refuse comes before grant() runs; an empty function here means the entry cannot
    // be granted.
    const std::function<void()> grant =
        PrepareGrant(*reward, Analytics::ResourceSource(Analytics::ResourceSource::DAILY_REWARD, std::to_string(collection)));
    if (!grant) return false;
    grant();
    ManagerCalls::Notify("dailyrewardwarning", false);
    if (PushNotificationView::Instance != nullptr) PushNotificationView::Instance->SetDailyRewardReadyNotification();
    if (collectLocation == SHOP) Analytics::AnalyticsManager::DailyRewardCollectEvent.Fire(true, true);
    if (collectLocation == NOTIFY) Analytics::AnalyticsManager::DailyRewardNotifyCollectEvent.Fire(true, true);
    auto& store = KeyStore();
    lastCollectedDailyRewardId = collection;
    store.Set(LocalData::LastCollectedDailyRewardId, lastCollectedDailyRewardId);
    lastDailyRewardCollectDate = Engine::Clock::LocalNow();
    store.Set(LocalData::LastDailyRewardCollectDate, Engine::Text::FormatInvariantDate(lastDailyRewardCollectDate));
    // The panel rebuilds from the stored id, so the new one must be in place: after collection 29
    // it turns to entries 30 to 59.
    if (Controller::DailyRewardsPanelController* panel = Controller::DailyRewardsPanelController::Instance) {
        panel->InitializeDailyRewards();
    }
    ManagerCalls::PlaySound("award");
    return true;
}

}  // namespace Ondara::Shop::DailyRewards
