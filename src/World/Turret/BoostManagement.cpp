/*
 * Runs the turret's activation as a state machine in turretBoostNum, backed by the key store.
 * Start restores the state from the stored purchase flag, use counter and dates, and Update then
 * moves it between READY, SWITCHED_ON and SPENT as the counter and the clock allow. A request
 * enters through TurretRewardTrigger, which either grants the reward at once or shows a video
 * whose handler calls TurretGetReward. The stored counter is the authority; turretCtr is a copy
 * that Update reads again each frame. A separate coroutine shows the alert icon in rounds until
 * its token is cancelled.
 */
#include "World/Turret/BoostManagement.h"

#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Views/GemCollectorView.h"
#include "Foundation/Views/TutorialView.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Views/PremiumView.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Turret/TurretAI.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// A stored UTC date; empty, or a text that is not a binary date (a cloud
// restore or a promo patch can bring one), reads as no date.
bool ReadDate(const Storage::StoredKey& key, Engine::DateTime& date) {
    const std::string text = KeyStore().GetString(key);
    if (text.empty()) return false;
    if (Engine::Text::TryParseBinaryDate(text, date)) return true;
    Engine::Log::Warning("[BoostManagement] The stored date \"" + key.Key + "\" is not a date; read as none.");
    return false;
}

// Writes the binary text form that ReadDate parses, so the two have to change together.
void StoreDate(const Storage::StoredKey& key, const Engine::DateTime& date) {
    KeyStore().Set(key, Engine::Text::FormatBinaryDate(date));
}

}  // namespace

void BoostManagement::Awake() {
    // The video closes frames after it was asked for: the reward reaches the
    // manager as it stands then.
    RewardedAdManager::SetRewardHandler(RewardedAdType::Turret, [] {
        if (Instance != nullptr) Instance->TurretGetReward();
    });
}

void BoostManagement::Start() {
    // The state has to be restored before the alert routine starts, because that routine waits on
    // turretBoostNum.
    TurretStartCheck();
    GetMyEarning();
    CanDisplayTurretAlert();
}

void BoostManagement::OnDestroy() { _showTurretAlertCancellationTokenSource.Cancel(); }

void BoostManagement::TurretStartCheck() {
    Storage::LocalDatabase& store = KeyStore();
    if (store.GetInt(LocalData::TurretIap) != 0) {
        // A purchase outranks the counter and the dates, so none of them is read.
        turretBoostNum = BOUGHT;
        return;
    }
    const Engine::DateTime now = Engine::Clock::UtcNow();
    turretCtr = store.GetInt(LocalData::TurretCounter);
    // With no stored date the period counts as ending now, and that date is stored so the next
    // start finds one.
    if (!ReadDate(LocalData::TurretDailySavedTime, turretDailySavedTime)) {
        turretDailySavedTime = now;
        StoreDate(LocalData::TurretDailySavedTime, turretDailySavedTime);
    }
    if (!ReadDate(LocalData::TurretSavedTime, turretSavedTime)) {
        // No activation has been stored yet, so a period that already ended gives the full three
        // uses.
        if (turretDailySavedTime < now) {
            turretBoostNum = READY;
            turretCtr = USES_PER_PERIOD;
            store.Set(LocalData::TurretCounter, USES_PER_PERIOD);
        }
        return;
    }
    // An activation still running survives a restart: stored until 12:05 and started at 12:03, the
    // turret is on for two more minutes. Once it has ended, the counter decides between SPENT and
    // READY.
    if (turretSavedTime > now) {
        turretBoostNum = SWITCHED_ON;
    } else {
        turretBoostNum = turretCtr <= 0 ? SPENT : READY;
    }
}

void BoostManagement::Update() {
    Storage::LocalDatabase& store = KeyStore();
    // Read before the switch, so a refill stored by the SPENT case in one frame is in turretCtr
    // when the READY case tests it in the next. Otherwise the old 0 would send the state back to
    // SPENT.
    turretCtr = store.GetInt(LocalData::TurretCounter);
    const Engine::DateTime now = Engine::Clock::UtcNow();
    switch (turretBoostNum) {
        case READY:
            if (turretCtr <= 0) turretBoostNum = SPENT;
            break;
        case SPENT:
            // The refill happens only in this state. If the last use was at 12:00 and ran until
            // 12:05, the state is SPENT from 12:05 and the three uses return at 12:00 the next
            // day.
            if (turretDailySavedTime <= now) {
                store.Set(LocalData::TurretCounter, USES_PER_PERIOD);
                turretBoostNum = READY;
            }
            break;
        case SWITCHED_ON:
            if (turretSavedTime <= now) turretBoostNum = turretCtr <= 0 ? SPENT : READY;
            break;
        default:
            break;
    }
    if (const Engine::GameObject* panel = turretGO.Get(); panel != nullptr && panel->activeInHierarchy()) TurretSituation();
    if (refreshPage) {
        if (EpicResearchManager* epic = EpicResearchManager::Instance) epic->RefreshAllEpicResearchesValues(true, true);
        refreshPage = false;
    }
}

void BoostManagement::TurretRewardTrigger() {
    // SWITCHED_ON is accepted too, so that remaining uses can lengthen a running activation. SPENT
    // and BOUGHT have nothing to gain from a reward.
    if (turretBoostNum != READY && turretBoostNum != SWITCHED_ON) return;
    if (turretCtr <= 0) return;
    // The premium membership grants the reward without a video.
    if (PremiumView::PremiumActive()) {
        TurretGetReward();
        return;
    }
    if (!RewardedAdManager::AdReady()) return;
    RewardedAdManager::Instance->ShowRewardedAd(RewardedAdType::Turret);
}

void BoostManagement::TurretGetReward() {
    Storage::LocalDatabase& store = KeyStore();
    const Engine::DateTime now = Engine::Clock::UtcNow();
    turretBoostNum = SWITCHED_ON;
    // An ad watched while switched on extends the time from its current end.
    if (turretSavedTime < now) turretSavedTime = now;
    turretSavedTime = turretSavedTime.AddMinutes(TurretActiveCooldownInMinutes);
    StoreDate(LocalData::TurretSavedTime, turretSavedTime);
    if (auto* occurrences = Analytics::QuillonAnalytics::Instance) {
        occurrences->FireLocalEvent(Analytics::LocalGameEventType::ACTIVATE_TURRET);
    }
    // The count before this use picks the event: 3 means the first use of the period, 1 the last.
    // Only the store is lowered here; turretCtr follows at the next Update.
    const int left = store.GetInt(LocalData::TurretCounter);
    store.Set(LocalData::TurretCounter, left - 1);
    if (left == 3) Analytics::AnalyticsManager::TurretOneEvent.Fire(true, true);
    if (left == 2) Analytics::AnalyticsManager::TurretTwoEvent.Fire(true, true);
    if (left == 1) Analytics::AnalyticsManager::TurretThreeEvent.Fire(true, true);
    if (store.GetInt(LocalData::TurretCounter) <= 0) {
        // The wait starts at the last use, not when the activation runs out. The date is set
        // before the callback because the push is scheduled for it.
        turretDailySavedTime = now.AddHours(TurretDailyCooldownInHours);
        StoreDate(LocalData::TurretDailySavedTime, turretDailySavedTime);
        if (setTurretReadyPushNotification) setTurretReadyPushNotification();
    }
    if (GemCollectorView* collector = GemCollectorView::Instance) collector->SavedGemPlus(AD_GEM_BONUS);
}

void BoostManagement::TurretGetIAP() {
    // Update has no case for BOUGHT, so neither the clock nor the counter moves the state on from
    // here. The stored 1 restores it at the next start.
    turretBoostNum = BOUGHT;
    KeyStore().Set(LocalData::TurretIap, 1);
}

// The running totals live only in memory until this call; GetMyEarning replaces them with what was
// stored.
void BoostManagement::SetMyEarning() {
    Storage::LocalDatabase& store = KeyStore();
    store.SetDouble(LocalData::MeteorDiamond, totalGemFromMeteor);
    store.SetDouble(LocalData::MeteorMoney, totalMoneyFromMeteor);
}

void BoostManagement::GetMyEarning() {
    totalGemFromMeteor = ReadStoredDouble(LocalData::MeteorDiamond);
    totalMoneyFromMeteor = ReadStoredDouble(LocalData::MeteorMoney);
}

void BoostManagement::TurretSituation() {
    MoneyString& format = MoneyString::Instance();
    if (Engine::UIText* money = moneyEarningsText.Get()) money->text = format.MoneyJustString(totalMoneyFromMeteor, 4);
    if (Engine::UIText* gems = gemEarningsText.Get()) gems->text = format.MoneyJustString(totalGemFromMeteor, 95);
}

void BoostManagement::CanDisplayTurretAlert() {
    // A fresh source, so a cancel from an earlier routine does not stop the new one.
    _showTurretAlertCancellationTokenSource = Engine::CancellationTokenSource();
    if (KeyStore().GetInt(LocalData::TurretIap) == 1) return;
    StartCoroutine(ShowTurretAlert(_showTurretAlertCancellationTokenSource.Token()));
}

Engine::Coroutine BoostManagement::ShowTurretAlert(Engine::CancellationToken token) {
    alertRunning = true;
    // The awaiters are named: g++ 12 destroys a temporary awaiter (and the
    // predicate it holds) twice.
    const Engine::WaitUntil pastTheTutorial([] { return TutorialView::LockedPhaseOver(); });
    const Engine::WaitUntil notSpent([this] { return turretBoostNum != SPENT; });
    const Engine::WaitUntil notSwitchedOn([this] { return turretBoostNum != SWITCHED_ON; });
    co_await pastTheTutorial;
    co_await notSpent;
    co_await notSwitchedOn;
    // The token is tested only between rounds, so a cancel takes effect once the current round has
    // finished.
    while (!token.IsCancellationRequested()) {
        while (turretAlertTimer < turretAlertCooldown) {
            turretAlertTimer += Engine::Time::deltaTime();
            co_await Engine::WaitForEndOfFrame();
        }
        const MeteorManager* meteors = MeteorManager::Instance;
        const TurretAI* turret = meteors != nullptr ? meteors->turretScp.Get() : nullptr;
        // Kept as a Ref and resolved again after each wait, so no raw pointer to the icon is held
        // while the coroutine is suspended.
        const Engine::Ref<Engine::GameObject> icon = turret != nullptr ? turret->turretAlertIcon : nullptr;
        co_await Engine::WaitForSeconds(0.1f);
        // The state can have changed during the cooldown, so both conditions are awaited again
        // before the icon shows.
        co_await notSpent;
        co_await notSwitchedOn;
        if (Engine::GameObject* shown = icon.Get()) shown->SetActive(true);
        co_await Engine::WaitForSeconds(10.0f);
        co_await Engine::WaitForSeconds(0.2f);
        if (Engine::GameObject* shown = icon.Get()) shown->SetActive(false);
        turretAlertTimer = 0;
        // With the turret bought or no uses left there is nothing to invite the player to, so the
        // loop ends after this round.
        if (turretBoostNum == BOUGHT || turretCtr == 0) _showTurretAlertCancellationTokenSource.Cancel();
    }
    alertRunning = false;
}

}  // namespace Ondara
