/*
 * Works out when each reminder is due from the game's state and passes that delay on for sending.
 * Losing focus schedules the three reminders tied to the silo, the colonies and the double-earning
 * boost; regaining focus withdraws the marked ones. Each setter takes its delay to Schedule, where
 * a missing model, an empty span or a switched-off setting ends the matter. Requests run as
 * forgotten coroutines, so the callers neither wait for them nor learn how they ended.
 */
#include "Network/Push/PushNotificationManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Clock.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "Network/Push/LocalNotification.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara {

namespace {

// A population or a capacity cut to a 32-bit integer; a saved value out of
// that range saturates instead of overflowing.
std::int64_t CutToInt32(double value) {
    // The negated test also catches NaN, which fails every ordered comparison and becomes 0 here.
    // Both limits must be tested before the cast, because converting an out-of-range double to an
    // integer is undefined. So 12.9 gives 12 and 3e9 gives 2147483647.
    if (!(value > std::numeric_limits<std::int32_t>::min())) return value != value ? 0 : std::numeric_limits<std::int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// Totals are added up in 64 bits and cut once at the end: two colonies of 2000000000 make
// 4000000000, which becomes 2147483647 instead of wrapping to a negative number.
std::int32_t Saturate(std::int64_t sum) {
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// A span the clock can hold; none for one that is not a number or too long.
std::optional<Engine::TimeSpan> Seconds(double seconds) {
    // Infinity is refused here too; a finite number can still be too large for FromSeconds, which
    // the catch below turns into the same empty result.
    if (!std::isfinite(seconds)) return std::nullopt;
    try {
        return Engine::TimeSpan::FromSeconds(seconds);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// With no settings object in the scene reminders count as on; with one, any value other than 1
// counts as off.
bool RemindersOn() { return LocalNotification::Instance == nullptr || LocalNotification::Instance->reminderSetting == 1; }

}  // namespace

void PushNotificationManager::OnApplicationFocus(bool focused) {
    if (focused) {
        CancelScheduledNotifications();
        return;
    }
    // All three reminders wait for the boosts to be initialised, even the two whose spans do not
    // read them.
    const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
    if (boosts == nullptr || !boosts->Initialized) return;
    SetSolarPanelsEmptyPushNotification();
    SetColoniesAreAlmostFullNotification();
    SetDoubleEarningEndedPushNotification();
}

// The first model with the key wins. The pointer leads into the vector, so it must not be kept
// across a change to the list.
PushNotificationModel* PushNotificationManager::FindModel(const std::string& identifier) {
    for (PushNotificationModel& model : pushNotificationModels) {
        if (model.identifier == identifier) return &model;
    }
    return nullptr;
}

void PushNotificationManager::Schedule(const std::string& identifier, std::optional<Engine::TimeSpan> span) {
    PushNotificationModel* model = FindModel(identifier);
    // Tested before the model is written, so its span keeps the last scheduled delay when nothing
    // is sent.
    if (model == nullptr || !span || !RemindersOn()) return;
    model->span = *span;
    // The coroutine takes the key and span by value and therefore does not depend on the model
    // once it is suspended.
    ScheduleNotification(model->identifier, model->span).Forget();
}

void PushNotificationManager::CancelScheduledNotifications() {
    // The keys are copied out, so the withdrawals, which go on after this method returns, do not
    // read the model list.
    std::vector<std::string> keys;
    for (const PushNotificationModel& model : pushNotificationModels) {
        if (model.shouldCancelOnResume) keys.push_back(model.identifier);
    }
    CancelInOrder(std::move(keys)).Forget();
}

// One after the other, so the backend hears them in list order.
Engine::Task<void> PushNotificationManager::CancelInOrder(std::vector<std::string> notificationKeys) {
    for (std::string& key : notificationKeys) {
        auto cancelling = CancelNotification(std::move(key));
        co_await cancelling;
    }
}

std::optional<Engine::TimeSpan> PushNotificationManager::SolarPanelsEmptySpan() {
    const GameSiloManager* silo = GameSiloManager::Instance;
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    if (silo == nullptr || epic == nullptr) return std::nullopt;
    const auto level = static_cast<float>(silo->siloLevel);
    const auto minutesPerLevel = static_cast<float>(epic->hSiloSavingTimeIncreaseByValueAsPerSilo);
    // One hour per silo level plus the researched minutes per level: level 3 with 10 minutes gives
    // 3 + 30 / 60 = 3.5 hours, or 12600 seconds.
    const float hours = level + level * minutesPerLevel / 60.0f;
    return Seconds(static_cast<double>(hours) * 3600.0);
}

std::optional<Engine::TimeSpan> PushNotificationManager::ColoniesAreAlmostFullSpan() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    const ResearchManager* research = ResearchManager::Instance;
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (wallet == nullptr || research == nullptr || epic == nullptr || colonies == nullptr) return std::nullopt;
    // Seconds until the next astronaut. With 2 per site, 3 houses, a refresh rate of 1 and a
    // multiplier of 2 this is 60 / 2 / 3 / 1 / 2 = 5. The casts to float matter: a zero divisor
    // then yields infinity, which the next check replaces with the fallback, where an integer
    // division by zero would be undefined.
    float a = 60.0f / static_cast<float>(research->fEachMiningSiteAddsAstronautByValue) / static_cast<float>(wallet->houseNum) /
              static_cast<float>(epic->cAstroRefreshByRate) / wallet->cloningRateMultiplier;
    if (!std::isfinite(a)) a = FALLBACK_SECONDS_PER_ASTRONAUT;
    std::int64_t population = 0;
    std::int64_t capacity = 0;
    for (const GameColoniesManager::ColoniesInGameModel* colony : colonies->GetColonyHouses()) {
        population += CutToInt32(colony->colonyPopulation);
        capacity += CutToInt32(colony->colonySpec->colonyCapacity);
    }
    const auto p = static_cast<float>(Saturate(population));
    const auto c = static_cast<float>(Saturate(capacity));
    // Without a colony nothing can fill up.
    if (c <= 0) return std::nullopt;
    const float r = wallet->dangerousPopulationToCapacityRatio;
    // At or above the danger ratio there is nothing left to announce; past this check the missing
    // head count below is positive.
    if (p / c >= r) return std::nullopt;
    // Time to grow from the present population to the danger threshold: at 5 seconds each, ratio
    // 0.8, capacity 1000 and population 300, 5 * (800 - 300) = 2500 seconds.
    const float seconds = a * (r * c - p);
    return Seconds(static_cast<double>(seconds));
}

std::optional<Engine::TimeSpan> PushNotificationManager::BoostSpan(const std::string& boostName) {
    const Boosts::BoostManager* boosts = Boosts::BoostManager::Instance;
    if (boosts == nullptr) return std::nullopt;
    for (const auto& [boost, left] : boosts->ActiveBoosts) {
        if (boost == nullptr || boost->Name != boostName) continue;
        // The first boost of that name decides; one that has run out ends the search with no span.
        if (!(left > 0)) return std::nullopt;
        return Seconds(std::trunc(left));
    }
    return std::nullopt;
}

void PushNotificationManager::SetSolarPanelsEmptyPushNotification() { Schedule(SOLAR_PANELS_EMPTY, SolarPanelsEmptySpan()); }

void PushNotificationManager::SetColoniesAreAlmostFullNotification() {
    Schedule(COLONIES_ARE_ALMOST_FULL, ColoniesAreAlmostFullSpan());
}

void PushNotificationManager::SetDoubleEarningEndedPushNotification() {
    Schedule(DOUBLE_EARNING_END, BoostSpan(Boosts::DOUBLE_EARNING));
}

void PushNotificationManager::SetTurretReadyPushNotification() {
    const BoostManagement* turret = BoostManagement::Instance;
    if (turret == nullptr) return;
    // The saved time is an absolute moment, so subtracting the current UTC time leaves the delay:
    // 14:00 less 11:30 gives two and a half hours.
    Schedule(TURRET_READY, turret->turretDailySavedTime - Engine::Clock::UtcNow());
}

// The argument must be in UTC, since it is compared with the UTC clock.
void PushNotificationManager::SetFastForwardReadyPushNotification(Engine::DateTime utcTime) {
    Schedule(FAST_FORWARD_READY, utcTime - Engine::Clock::UtcNow());
}

void PushNotificationManager::SetDailyRewardReadyNotification() {
    // A full day counted from this call, not from midnight.
    Schedule(DAILY_REWARD_READY, Engine::TimeSpan::FromTicks(Engine::TimeSpan::TICKS_PER_DAY));
}

}  // namespace Ondara
