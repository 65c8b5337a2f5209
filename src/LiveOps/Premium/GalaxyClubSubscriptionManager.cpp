/*
 * Decides whether premium is on and keeps its effects in step with that. Two sources count: a
 * store subscription with an end in UTC, and a temporary grant with an end in local time, kept in
 * the local database. Start loads the grant, applies the privileges and leaves a task waiting for
 * the store. From then on Update reapplies a lost income multiplier, or withdraws the privileges
 * once both sources have lapsed.
 */
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

#include <algorithm>

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Shop/PurchasableItemManager.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// Invariant text, or ISO 8601 as a fallback; anything else counts as never set.
std::optional<Engine::DateTime> StoredDate(const Storage::StoredKey& key) {
    if (Storage::LocalDatabase::Instance == nullptr) return std::nullopt;
    const std::string text = Storage::LocalDatabase::Instance->GetString(key);
    if (text.empty()) return std::nullopt;
    Engine::DateTime value;
    if (Engine::Text::TryParseInvariantDate(text, value) || Engine::Text::TryParseIso8601(text, value)) return value;
    Engine::Log::Warning("[GalaxyClubSubscriptionManager] The date under " + key.Key + " cannot be read; taken as never set.");
    return std::nullopt;
}

Engine::DateTime LocalNow() { return Engine::DateTime::SpecifyKind(Engine::Clock::LocalNow(), Engine::DateTimeKind::UNSPECIFIED); }

// Compares bare ticks and ignores the kind, so both sides must come from the same clock: UTC for
// the subscription, local time for the temporary grant and the daily reward.
bool Before(const Engine::DateTime& a, const Engine::DateTime& b) { return a.Ticks() < b.Ticks(); }

}  // namespace

bool GalaxyClubSubscriptionManager::IsPremiumActive() const {
    // A subscription without a known end counts as running. With one, it stops at the very moment
    // the end is reached, as the comparison is strict.
    const bool subscribed =
        IsGalaxyClubSubscribed && (!subscriptionEndUtc || Before(Engine::Clock::UtcNow(), *subscriptionEndUtc));
    return subscribed || IsTemporaryPremiumActive();
}

// The end starts as MinValue, so without a grant this is false.
bool GalaxyClubSubscriptionManager::IsTemporaryPremiumActive() const { return Before(LocalNow(), tempPremiumEndDate); }

void GalaxyClubSubscriptionManager::ActivatePrivileges() {
    // Callers need not check first: while premium is off, this changes nothing.
    if (!IsPremiumActive()) return;
    if (Ads::RewardedAdManager::Instance != nullptr) Ads::RewardedAdManager::Instance->RemoveAds = true;
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->ClubMultiplier = CLUB_MULTIPLIER;
    privilegesApplied = true;
}

// Does not look at premium itself; the caller decides that it has ended.
void GalaxyClubSubscriptionManager::DisablePrivileges() {
    if (Ads::RewardedAdManager::Instance != nullptr) Ads::RewardedAdManager::Instance->RemoveAds = false;
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->ClubMultiplier = 1;
    privilegesApplied = false;
}

bool GalaxyClubSubscriptionManager::CanCollectDailyReward() const {
    if (!IsPremiumActive()) return false;
    const std::optional<Engine::DateTime> last = StoredDate(LocalData::LastSubGemCollectDate);
    // A reward taken on Monday at 10:00 opens again on Tuesday at 10:00 sharp. No stored date
    // means it was never taken.
    return !last || !Before(LocalNow(), last->AddDays(1));
}

void GalaxyClubSubscriptionManager::CollectSubGemReward() {
    // The database is checked before the gems are added, so gems are not given when the date that
    // blocks a second helping cannot be stored.
    if (!CanCollectDailyReward() || AnimalCreator::Instance == nullptr || Storage::LocalDatabase::Instance == nullptr) return;
    AnimalCreator::Instance->AddGem(DAILY_GEMS, Analytics::ResourceSource("daily_premium_gem_reward", "daily_premium_gem_reward"));
    Storage::LocalDatabase::Instance->Set(LocalData::LastSubGemCollectDate, Engine::Text::FormatInvariantDate(LocalNow()));
}

// The new period counts from now and replaces the former one; it does not extend it.
void GalaxyClubSubscriptionManager::GiveTemporaryPremium(Engine::TimeSpan duration) {
    tempPremiumStartDate = LocalNow();
    tempPremiumEndDate = tempPremiumStartDate.Add(duration);
    if (Storage::LocalDatabase* store = Storage::LocalDatabase::Instance) {
        store->Set(LocalData::TempPremiumStartDate, Engine::Text::FormatInvariantDate(tempPremiumStartDate));
        store->Set(LocalData::TempPremiumEndDate, Engine::Text::FormatInvariantDate(tempPremiumEndDate));
    }
    ActivatePrivileges();
}

void GalaxyClubSubscriptionManager::LoadTemporaryPremiumData() {
    // A missing or unreadable date leaves the field alone, so a grant held only in memory survives
    // a reload.
    if (const auto start = StoredDate(LocalData::TempPremiumStartDate)) tempPremiumStartDate = *start;
    if (const auto end = StoredDate(LocalData::TempPremiumEndDate)) tempPremiumEndDate = *end;
}

void GalaxyClubSubscriptionManager::RefreshMembership() {
    const Services::StoreService* store = PurchasableItemManager::Store();
    // A store that is not ready tells nothing about the membership, so the last known state stays.
    if (store == nullptr || !store->IsReady()) return;
    std::optional<Engine::DateTime> end;
    for (const auto& entitlement : store->OwnedEntitlements()) {
        if (entitlement.productId != PRODUCT_ID || !entitlement.expiresUtc) continue;
        // The latest end wins: of two entitlements ending on the 5th and the 20th, the 20th is
        // kept.
        if (!end || Before(*end, *entitlement.expiresUtc)) end = entitlement.expiresUtc;
    }
    // Without a dated entitlement both fields stay as they were, so a subscription flagged without
    // an end remains on.
    if (end) {
        subscriptionEndUtc = end;
        IsGalaxyClubSubscribed = Before(Engine::Clock::UtcNow(), *end);
    }
    ActivatePrivileges();
}

Engine::Task<void> GalaxyClubSubscriptionManager::RestoreMembership() {
    // The wait is tied to the manager's destruction, so it does not outlive the object it would
    // refresh.
    auto ready = Engine::Async::WaitUntil(
        [] { return PurchasableItemManager::Store() != nullptr && PurchasableItemManager::Store()->IsReady(); },
        GetCancellationTokenOnDestroy());
    co_await ready;
    RefreshMembership();
}

void GalaxyClubSubscriptionManager::Start() {
    LoadTemporaryPremiumData();
    // The listener captures this, so its id is kept for OnDestroy to remove it; a later scene load
    // would otherwise call into a destroyed manager.
    sceneLoadedListener = Engine::SceneManager::sceneLoaded().AddListener([this](const Engine::Scene&) {
        LoadTemporaryPremiumData();
        ActivatePrivileges();
    });
    ActivatePrivileges();
    RestoreMembership().Forget();
}

void GalaxyClubSubscriptionManager::Update() {
    if (IsPremiumActive()) {
        // Each game scene's economy object starts without the club multiplier.
        if (AnimalCreator::Instance != nullptr && AnimalCreator::Instance->ClubMultiplier != CLUB_MULTIPLIER) ActivatePrivileges();
    } else if (privilegesApplied) {
        // Runs once per lapse, since DisablePrivileges clears the flag that leads here.
        DisablePrivileges();
    }
}

void GalaxyClubSubscriptionManager::OnDestroy() { Engine::SceneManager::sceneLoaded().RemoveListener(sceneLoadedListener); }

}  // namespace Ondara
