#include "LiveOps/Rewards/UfoBank.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Interface/Hud/WarningNotif.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/UfoBankAnim.h"

namespace Ondara {

namespace {

using Storage::LocalData;

void OpenGemCollectorBadge() {
    if (WarningNotif::Instance != nullptr) WarningNotif::Instance->GemCollectorWarningOpen();
}

}  // namespace

double UfoBank::Capacity() const {
    if (ufoBankList.empty()) return 0;
    return ufoBankList[static_cast<std::size_t>(std::clamp(ufoBankLevel, 0, LastLevel()))].maxCapacity;
}

void UfoBank::SavedGemPlus(double amount) {
    const bool premium = GalaxyClubSubscriptionManager::IsPremiumActiveNow();
    if (Engine::Time::time() <= 1) return;
    const double capacity = Capacity();
    const double before = gatheredGem;
    if (gatheredGem <= capacity) {
        gatheredGem += premium ? 2 * amount : amount;
        if (gatheredGem > capacity) gatheredGem = capacity;
    }
    SetMyGatheredDiamonds();
    // What went in flies into the HUD's icon as one gem carrying it.
    if (gatheredGem > before && UfoBankAnim::Instance != nullptr) UfoBankAnim::Instance->ReceivedGem(gatheredGem - before);
}

void UfoBank::SavedGemPlusDailyReward(double amount) {
    gatheredGem += amount;
    SetMyGatheredDiamonds();
}

void UfoBank::LevelPlusDailyReward() {
    ufoBankLevel = std::min(ufoBankLevel + 1, std::max(0, LastLevel()));
    SetMyGatheredDiamonds();
}

void UfoBank::PurchaseGatheredGem() {
    if (!CanPurchaseGatheredGem()) return;
    const double payout = gatheredGem + bonus;
    const Analytics::ResourceSource source(Analytics::ResourceSource::GEM_VAULT, std::to_string(ufoBankLevel));
    // Credited with the purchase's grant; the fly-in only shows it, so a game
    // killed while the gems fly keeps them.
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->AddGem(payout, source);
    if (RewardEffectView::Instance != nullptr) RewardEffectView::Instance->ShowGemFlyIn(payout, {});
    gatheredGem = 0;
    ufoBankLevel = std::min(ufoBankLevel + 1, std::max(0, LastLevel()));
    SetMyGatheredDiamonds();
    if (AnimalCreator::Instance != nullptr) AnimalCreator::Instance->SetMyDiamonds();
}

void UfoBank::GetMyGatheredDiamonds() {
    auto& store = KeyStore();
    gatheredGem = ReadStoredDouble(LocalData::GatheredGem);
    const int level = store.GetInt(LocalData::BankLevel);
    if (level != 0) ufoBankLevel = level;
    // A saved level outside the list is held to it.
    ufoBankLevel = std::clamp(ufoBankLevel, 0, std::max(0, LastLevel()));
}

void UfoBank::SetMyGatheredDiamonds() {
    auto& store = KeyStore();
    store.SetDouble(LocalData::GatheredGem, gatheredGem);
    store.Set(LocalData::BankLevel, ufoBankLevel);
}

void UfoBank::CheckPurchaseAnything() {
    auto& store = KeyStore();
    const Engine::DateTime today = Engine::Clock::LocalNow().Date();
    const std::string stored = store.GetString(LocalData::LastPurchaseCheckTime);
    Engine::DateTime last;
    // An unreadable date starts the count again, as a missing one does.
    if (stored.empty() || !Engine::Text::TryParseInvariantDate(stored, last)) {
        store.Set(LocalData::LastPurchaseCheckTime, Engine::Text::FormatInvariantDate(today));
        return;
    }
    if ((today - last.Date()).Ticks() >= 2 * Engine::TimeSpan::TICKS_PER_DAY) {
        store.Set(LocalData::LastPurchaseCheckTime, Engine::Text::FormatInvariantDate(today));
        StartCoroutine(NoticeWhenTheRailTakesIt());
    }
}

void UfoBank::OpenUfoBank() {
    // The report takes a 32-bit count; a daily reward can push the content past it.
    const double total = std::clamp(std::trunc(gatheredGem + bonus), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    Analytics::AnalyticsManager::GemCollectorClickEvent.Fire(ufoBankLevel, static_cast<int>(total));
    // The collector is shown as the shop's cell, reached as its notice on the rail reaches it.
    if (WarningNotif::Instance != nullptr) WarningNotif::Instance->GemCollectorWarningClose();
}

void UfoBank::Start() {
    StartCoroutine(FullNoticeRoutine());
    if (KeyStore().GetInt(LocalData::PurchaseAnything) == 0) CheckPurchaseAnything();
}

void UfoBank::Update() { isCapacityFull = gatheredGem >= Capacity(); }

Engine::Coroutine UfoBank::FullNoticeRoutine() {
    Engine::Ref<UfoBank> self(this);
    auto full = Engine::WaitUntil([self] { return self.Get() != nullptr && self.Get()->isCapacityFull; });
    co_await full;
    co_await NoticeWhenTheRailTakesIt();
}

// Both notices come once: one raised while the rail takes no icons (the
// tutorial's first steps, a cloud-save choice) waits for it instead of being lost.
Engine::Coroutine UfoBank::NoticeWhenTheRailTakesIt() {
    auto allowed = Engine::WaitUntil([] { return NotifManager::IconsAllowed(); });
    co_await allowed;
    OpenGemCollectorBadge();
}

}  // namespace Ondara
