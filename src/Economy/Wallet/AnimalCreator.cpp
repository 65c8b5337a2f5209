/*
 * Keeps the money and gem balances, loads them in Awake and writes them back to the store, and
 * carries the player through the policy popup and the first gem reward. Money lives mostly in
 * memory: it is stored when a caller of AddMoney asks for it, on a focus change and at quit. Gems
 * are stored with every AddGem and successful RemoveGem. Currency events go out only when the
 * caller names a source, so the income loop's silent credits reach analytics through the repeating
 * idle report started in Start.
 */
#include "Economy/Wallet/AnimalCreator.h"

#include <optional>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Views/DeployButtonView.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Economy/Views/TurretView.h"
#include "Economy/Views/WarningBadges.h"
#include "Economy/Wallet/ResearchFactors.h"
#include "Engine/Time/Time.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Utils/AsyncTimingUtils.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;
using Analytics::CurrencyType;
using Storage::LocalData;
using ResearchFactors::Basic;
using ResearchFactors::Epic;

constexpr double IDLE_REPORT_SECONDS = 10;
constexpr double FIRST_GEM_REWARD = 25;

}  // namespace

// ---- Wallet ---------------------------------------------------------------

void AnimalCreator::AddMoney(double amount, bool save, const std::optional<ResourceSource>& source) {
    // Awake assigns moneyNum from the store, so an amount counted earlier would vanish from the
    // balance yet stay in lifetimeEarnings and in the event.
    if (!moneyInitialized) return;
    moneyNum += amount;
    if (StatsManager::Instance != nullptr) StatsManager::Instance->lifetimeEarnings += amount;
    // The income loop passes false, as it credits every frame; those amounts are stored by the
    // next saving call, focus change or quit.
    if (save) KeyStore().SetDouble(LocalData::Money, moneyNum);
    if (source) AnalyticsManager::CurrencyEarnEvent.Fire(CurrencyType::MONEY, amount, *source);
}

bool AnimalCreator::RemoveMoney(double amount, const std::optional<ResourceSource>& source) {
    // A negative (or not-a-number) charge would be a hidden credit.
    if (!(amount >= 0) || amount > moneyNum) return false;
    moneyNum -= amount;
    if (source) AnalyticsManager::CurrencySpendEvent.Fire(CurrencyType::MONEY, amount, *source);
    return true;
}

void AnimalCreator::MultiplyMoney(double multiplier, const ResourceSource& source) {
    AddMoney(FarmValue() * multiplier, true, source);
}

void AnimalCreator::AddGem(double amount, const std::optional<ResourceSource>& source) {
    diamondNum += amount;
    auto& store = KeyStore();
    if (StatsManager* stats = StatsManager::Instance) {
        stats->lifetimeGemEarnings += amount;
        store.SetDouble(LocalData::LifeTimeGemEarnings, stats->lifetimeGemEarnings);
    }
    SetMyDiamonds();
    if (source) AnalyticsManager::CurrencyEarnEvent.Fire(CurrencyType::GEM, amount, *source);
}

bool AnimalCreator::RemoveGem(double amount, const std::optional<ResourceSource>& source) {
    // Spending the exact balance is allowed and leaves 0.
    if (!(amount >= 0) || amount > diamondNum) return false;
    diamondNum -= amount;
    SetMyDiamonds();
    if (source) AnalyticsManager::CurrencySpendEvent.Fire(CurrencyType::GEM, amount, *source);
    return true;
}

// Replaces the balance in memory, so a value set through SetGem and not yet stored is lost here.
void AnimalCreator::GetMyDiamonds() { diamondNum = ReadStoredDouble(LocalData::Diamond); }

void AnimalCreator::SetMyDiamonds() { KeyStore().SetDouble(LocalData::Diamond, diamondNum); }

// Dividing by astroMultiplier takes out the bonus that SetupMoneyPerSecond multiplied into
// moneyPerSec. With 10 per second, 100 astronauts, room for 500, a multiplier of 2 and the other
// factors at 1, the value is (540000 + 300000) / 2 = 420000. Calling it can also fire an event and
// write to the store.
double AnimalCreator::FarmValue() {
    double room = 0;
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) {
        for (const auto* slot : colonies->GetColonyHouses()) room += slot->colonySpec->colonyCapacity;
    }
    auto& store = KeyStore();
    const int savedMap = store.GetInt(LocalData::Map);
    // Chosen by the stored map number, while the map step below uses StoryManager's mapIndex: 0
    // gives 1, 1 gives 1.5 and 2 gives 2.
    const double transition = savedMap == 0 ? increaseTransitionForMoon : savedMap == 1 ? increaseTransitionForAmbria : 1;
    const double colonyValueBonus = Epic() != nullptr ? Epic()->mIncreaseColonyValue : 1;
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    const double value = transition * ((moneyPerSec * 54000 + room * (moneyPerSec / astronautNum) * 6000) / astroMultiplier *
                                       colonyValueBonus * (mapIndex * 0.5 + 1));
    const auto* planets = Planets::PlanetDataController::Instance;
    // The stored flag makes this a one-time event, and the size check guards the access to index
    // 2.
    if (store.GetInt(LocalData::TwoHalfPlanetPassed) != 1 && planets != nullptr && planets->planets.size() > 2 &&
        value > planets->planets[2].requiredColonyValue * 0.5) {
        AnalyticsManager::TwoHalfPlanetPassEvent.Fire(true, true);
        store.Set(LocalData::TwoHalfPlanetPassed, 1);
    }
    // Not a number (no astronauts) and values up to 1 read as no value.
    return value > 1 ? value : 0;
}

void AnimalCreator::GetFirstGemReward() {
    // Marked in the live object and in the store before any gems are given.
    if (StoryManager::Instance != nullptr) StoryManager::Instance->gemRewardSitu = 1;
    KeyStore().Set(LocalData::GemRewardSitu, 1);
    ManagerCalls::CloseAllScenes();
    const ResourceSource source("first_time_gem_reward", "first_time_gem_reward");
    if (RewardEffectView::Instance != nullptr) {
        // Without a reward effect in the scene, the gems are credited directly under the same
        // source.
        RewardEffectView::Instance->GiveGemWithAnimation(FIRST_GEM_REWARD, Engine::Vector3::zero(), source, false);
    } else {
        AddGem(FIRST_GEM_REWARD, source);
    }
    // Runs after a scene change too: it reaches everything through the live instances.
    AsyncTimingUtils::WaitAndDo(Engine::TimeSpan::FromSeconds(SendTurretNotifXSecondsAfterGemRewardCollect), [] {
        const TurretView* turret = TurretView::Instance;
        if (Storage::LocalDatabase::Instance == nullptr || turret == nullptr) return;
        // Read when the delay ends, so whatever changed during those seconds counts.
        if (KeyStore().GetInt(LocalData::TurretIap) == 0 && turret->turretBoostNum != 3 && turret->turretCtr > 0) {
            WarningBadges::TurretNotifOpen();
        }
    });
}

void AnimalCreator::GemTutorialOk() {
    ManagerCalls::OpenScene("research", 0, true);
    if (ResearchManager* research = Basic()) {
        if (research->researchObj) research->researchObj->SetActive(false);
        if (research->epicResearchObj) research->epicResearchObj->SetActive(true);
    }
}

// ---- Life cycle -----------------------------------------------------------

void AnimalCreator::Awake() {
    // The resting size to which CreditFrameIncome eases the money figure back.
    if (moneyNumObj) moneyStartSize = moneyNumObj->transform()->localScale().x;
    moneyNum = ReadStoredDouble(LocalData::Money);
    // Has to follow the load, because AddMoney accepts amounts from here on.
    moneyInitialized = true;
    mineralAsKg = ReadStoredDouble(LocalData::MineralKg);
    // At once, so an early AddGem cannot overwrite the saved balance.
    GetMyDiamonds();
}

void AnimalCreator::Start() {
    // Until this runs, astronautInRocket keeps its starting 100, without the research bonus.
    Invoke([this] { StartAstronauts(); }, 0.2f);
    auto& store = KeyStore();
    if (store.GetInt(LocalData::Policy) == 0) StartCoroutine(PolicyRoutine());
    if (!store.GetAsBool(LocalData::FirstStartEventFired)) {
        AnalyticsManager::FirstStartEvent.Fire(StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0);
    }
    AsyncTimingUtils::DoRepeatedly(
        Engine::TimeSpan::FromSeconds(IDLE_REPORT_SECONDS),
        [this] {
            AnalyticsManager::IdleIncomeEvent.Fire(idleIncome);
            // Cleared after each report, so an event carries the income since the previous one and
            // not a running total.
            idleIncome = 0;
        },
        Engine::TimeSpan::FromSeconds(IDLE_REPORT_SECONDS), GetCancellationTokenOnDestroy());
}

// Shows the popup after a second and then stops game time until policyAgreeButton sets the scale
// back to 1.
Engine::Coroutine AnimalCreator::PolicyRoutine() {
    co_await Engine::WaitForSeconds(1);
    ManagerCalls::OpenScene("policy", 0, false);
    freezeTime();
}

void AnimalCreator::freezeTime() {
    // Once the player has agreed, a late call must not freeze the game again.
    if (!isPolicyDone) Engine::Time::SetTimeScale(0);
}

void AnimalCreator::RequestAstronaut() {
    // Above the creation interval, so the astronaut leaves on the next frame.
    timer2 = 1;
    // ChickenCreator resets timer2 with the first astronaut, so two taps within one frame still
    // send out one.
    astroCreateNum += 1;
}

void AnimalCreator::RequestAstronautWhileHeld(float deltaTime) {
    // Update adds its own frame time to timer2 as well, so holding the button shortens the wait
    // between astronauts.
    timer2 += deltaTime;
    astroCreateNum += 1;
}

void AnimalCreator::policyAgreeButton() {
    Engine::Time::SetTimeScale(1);
    // The stored 1 keeps Start from launching PolicyRoutine in later runs.
    KeyStore().Set(LocalData::Policy, 1);
    ManagerCalls::CloseAllScenes();
    isPolicyDone = true;
}

void AnimalCreator::SaveMoneyAndMineral() {
    auto& store = KeyStore();
    store.SetDouble(LocalData::Money, moneyNum);
    store.SetDouble(LocalData::MineralKg, mineralAsKg);
}

void AnimalCreator::OnApplicationQuit() {
    SaveMoneyAndMineral();
    // Covers subsystems that write diamondNum directly, without AddGem or RemoveGem.
    SetMyDiamonds();
}

void AnimalCreator::OnApplicationFocus(bool focused) {
    (void)focused;
    // Saves on losing and on regaining focus alike, whatever the argument says.
    SaveMoneyAndMineral();
    if (DeployButtonView::Instance != nullptr) DeployButtonView::Instance->ButtonUpPhase();
}

}  // namespace Ondara
