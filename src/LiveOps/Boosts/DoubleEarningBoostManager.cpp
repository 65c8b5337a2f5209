/*
 * Runs the double earning boost from watched ad to gem reward. WatchAd leads, through the ad's
 * reward handler or directly, to the claim panel; ActivateBoost then starts the boost and raises
 * boostCount, and CollectGemReward pays what GemRewardDue derives from that count. boostCount,
 * collectCount and isDailyBoostRewardCollected form one state: they are restored in Start, saved
 * together by StoreRewardState and cleared together once the cooldown has passed. A separate loop
 * keeps the crane animation matched to the boost.
 */
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"

#include <cmath>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Animator.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/ResourceSource.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Components/NotAllowedButton.h"
#include "LiveOps/Boosts/Boost.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/Boosts/BoostSounds.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/Turret/BoostManagement.h"

namespace Ondara::Boosts {

namespace {

using Storage::LocalData;
using Storage::LocalDatabase;

constexpr double RESET_PERIOD_SECONDS = 5;
// CollectGemReward tells the two rewards apart by amount, so these values must differ: if they
// were equal, the small reward would take the daily branch and mark the daily one as collected.
constexpr int SMALL_REWARD = 5;
constexpr int DAILY_REWARD = 15;

bool ManagerReady() { return BoostManager::Instance != nullptr && BoostManager::Instance->Initialized; }

}  // namespace

void DoubleEarningBoostManager::Awake() {
    // The video closes frames after it was asked for: the reward reaches the manager as it stands then.
    RewardedAdManager::SetRewardHandler(RewardedAdType::Boost, [] {
        if (Instance == nullptr) return;
        // The reward only opens the claim panel; the boost starts and the watch is counted later,
        // in ActivateBoost.
        Instance->PlayDoubleEarningClaimAnimation();
        PlaySound(BOOST_SOUND);
    });
}

void DoubleEarningBoostManager::Start() {
    if (LocalDatabase* store = LocalDatabase::Instance) {
        doubleEarningBoostCounter = store->GetInt(LocalData::DoubleEarningBoostStack);
        Engine::DateTime date;
        // A stored date that does not parse becomes MinValue, so under the default cooldown a
        // restored count above zero is cleared by the first reset check.
        lastBoostTime = Engine::Text::TryParseInvariantDate(store->GetString(LocalData::DoubleEarningLastBoostDate), date)
                            ? date
                            : Engine::DateTime::MinValue;
        boostCount = store->GetInt(LocalData::DoubleEarningBoostCount);
        collectCount = store->GetInt(LocalData::DoubleEarningCollectCounter);
        isDailyBoostRewardCollected = store->GetInt(LocalData::DoubleEarningBoostCollected) == 1;
    }
    InvokeRepeating([this] { ResetBoostStatusIfNecessary(); }, 0, static_cast<float>(RESET_PERIOD_SECONDS));
    CheckAnimationTask().Forget();
}

float DoubleEarningBoostManager::GetDoubleEarningMaxBoostTime() const {
    // Without the research manager the cap is the base alone; with a bonus of 600 the default 3600
    // becomes 4200 seconds.
    const double bonus = EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->bVideoBoostByValueAsSec : 0;
    return doubleEarningBoostMaxLimit + static_cast<float>(bonus);
}

void DoubleEarningBoostManager::ResetBoostStatusIfNecessary() {
    if (boostCount <= 0) return;
    // Compared as hours passed, so that no remote value can overflow a date.
    const double hoursPassed = (Engine::Clock::LocalNow() - lastBoostTime).TotalHours();
    // With the default 8 hours, a count started at 09:00 still stands at exactly 17:00 and is
    // cleared by the first check after that. The negated form also returns when the cooldown is
    // NaN, where the comparison is false, so the count is kept.
    if (!(hoursPassed > CooldownInHours)) return;
    boostCount = 0;
    collectCount = 0;
    isDailyBoostRewardCollected = false;
    StoreRewardState();
}

void DoubleEarningBoostManager::StoreRewardState() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    store->Set(LocalData::DoubleEarningBoostCount, boostCount);
    store->Set(LocalData::DoubleEarningCollectCounter, collectCount);
    store->Set(LocalData::DoubleEarningBoostCollected, isDailyBoostRewardCollected ? 1 : 0);
}

void DoubleEarningBoostManager::WatchAd() {
    if (ResourceGatherEffect::Instance != nullptr && ResourceGatherEffect::Instance->isActive) return;
    RewardedAdManager* ads = RewardedAdManager::Instance;
    if (ads == nullptr || ads->RemoveAds) {
        PlayDoubleEarningClaimAnimation();
        return;
    }
    ads->ShowRewardedAd(RewardedAdType::Boost);
}

void DoubleEarningBoostManager::PlayDoubleEarningClaimAnimation() {
    if (Engine::GameObject* panel = doubleEarningClaimPanel.Get()) panel->SetActive(true);
    Engine::Animator* animator = doubleEarningAnim.Get();
    Engine::UIText* gems = doubleEarningGemAmountText.Get();
    // The gem line shows in the states that name a reward.
    if (gems != nullptr && gems->transform()->parent() != nullptr) {
        gems->transform()->parent()->gameObject()->SetActive(boostCount == 1 || boostCount == 2);
    }
    // boostCount is still the count before this claim: at 1 the coming claim makes it 2, for which
    // GemRewardDue can give 5, and at 2 it makes it 3, which can give 15. From 3 on neither the
    // text nor the animator state is changed, though the panel still opens.
    switch (boostCount) {
        case 0:
            if (animator != nullptr) animator->SetInteger(BOOST_STATE, 0);
            break;
        case 1:
            if (animator != nullptr) animator->SetInteger(BOOST_STATE, 1);
            if (gems != nullptr) gems->text = std::to_string(SMALL_REWARD);
            break;
        case 2:
            if (animator != nullptr) animator->SetInteger(BOOST_STATE, 2);
            if (gems != nullptr) gems->text = std::to_string(DAILY_REWARD);
            break;
        default: break;
    }
}

void DoubleEarningBoostManager::ActivateBoost() {
    // Returning before any change leaves the count and the open panel as they were, so the claim
    // can be made again.
    if (!ManagerReady()) return;
    BoostManager* boosts = BoostManager::Instance;
    boosts->ActivateBoost(boosts->GetBoostByName(DOUBLE_EARNING), false, 0);
    // Each claimed watch counts towards the gem rewards; the first starts the cooldown.
    if (boostCount <= 0) {
        // Only the first claim of a run sets the date; later ones leave it alone, so the cooldown
        // is measured from the first claim, not the latest.
        lastBoostTime = Engine::Clock::LocalNow();
        if (LocalDatabase* store = LocalDatabase::Instance) {
            store->Set(LocalData::DoubleEarningLastBoostDate, Engine::Text::FormatInvariantDate(lastBoostTime));
        }
        // Lifts a negative stored count to zero, so that the increment below makes this claim
        // number one.
        boostCount = 0;
    }
    boostCount += 1;
    StoreRewardState();
    if (BoostPanelController::Instance != nullptr) BoostPanelController::Instance->ShouldReloadDoubleEarning = true;
    if (Engine::GameObject* panel = doubleEarningClaimPanel.Get()) panel->SetActive(false);
    PlaySound(BOOST_SOUND);
    Analytics::AnalyticsManager::ActivateDoubleEarningEvent.Fire(true, true);
}

void DoubleEarningBoostManager::PayGems(int gems) {
    const Analytics::ResourceSource source(Analytics::ResourceSource::DOUBLE_EARNING_GEM_REWARD, std::to_string(gems));
    if (ResourceGatherEffect::Instance != nullptr) {
        ResourceGatherEffect::Instance->GiveGemWithAnimation(gems, Engine::Vector3(0, 0, 0), source, false);
    } else if (AnimalCreator::Instance != nullptr) {
        AnimalCreator::Instance->AddGem(gems, source);
    }
    PlaySound(BOOST_SOUND);
    if (BoostPanelController::Instance != nullptr) BoostPanelController::Instance->ShouldReloadDoubleEarning = true;
}

int DoubleEarningBoostManager::GemRewardDue() const {
    // With nothing collected, counts of 1, 2 and 3 give 0, 5 and 15. A small reward left
    // uncollected at 2 is not added later: at 3 only the 15 is due.
    if (boostCount > 2 && !isDailyBoostRewardCollected) return DAILY_REWARD;
    // The small reward pays once per cooldown, like the daily one.
    if (boostCount == 2 && collectCount == 0) return SMALL_REWARD;
    return 0;
}

void DoubleEarningBoostManager::CollectGemReward() {
    // Read once before the state changes, since raising collectCount would itself make the small
    // reward no longer due.
    const int due = GemRewardDue();
    if (due == DAILY_REWARD) {
        collectCount += 1;
        PayGems(DAILY_REWARD);
        isDailyBoostRewardCollected = true;
        StoreRewardState();
        if (NotifManager::Instance != nullptr) NotifManager::Instance->NotificationActivator("doubleearningwarning", false);
        return;
    }
    if (due == SMALL_REWARD) {
        collectCount += 1;
        PayGems(SMALL_REWARD);
        StoreRewardState();
        return;
    }
    NotAllowedButton::ClickNotAllowedButtonStatic();
}

Engine::Task<void> DoubleEarningBoostManager::CheckAnimationTask() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    auto ready = Engine::Async::WaitUntil(ManagerReady, token);
    co_await ready;
    while (true) {
        // Both singletons are looked up again on each pass, so the loop carries on while either is
        // absent and leaves the crane as it is meanwhile.
        BoostManager* boosts = BoostManager::Instance;
        BoostManagement* turret = BoostManagement::Instance;
        if (boosts != nullptr && turret != nullptr) {
            if (Engine::Animator* crane = turret->craneAnim.Get()) {
                crane->SetEnabled(boosts->IsActive(boosts->GetBoostByName(DOUBLE_EARNING)));
            }
        }
        auto second = Engine::Async::Delay(1, Engine::DelayType::SCALED, token);
        co_await second;
    }
}

}  // namespace Ondara::Boosts
