/*
 * Pays the player for income earned while away and manages the solar panels that limit how much
 * time is paid. Saving stores a snapshot time with the income rates; on start or on return to
 * focus the time since that snapshot is capped, turned into pending amounts and offered in the
 * welcome back scene. A claim pays those amounts, clears them and moves the snapshot on within one
 * transaction. While an offer is open itemsGathered is false, which keeps the pause and quit saves
 * from overwriting the time still owed. Buying a panel raises siloLevel, and with it both the cap
 * and the number of panels shown.
 */
#include "Economy/Silo/GameSiloManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Economy/Colonies/ColonyArrivals.h"
#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Views/NotAllowedFeedback.h"
#include "Foundation/Views/RewardEffectView.h"
#include "Foundation/Views/TutorialView.h"
#include "Economy/Views/WelcomeBackView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// The exponents as the game states them: single-precision constants widened.
constexpr double INCOME_POWER = static_cast<double>(0.16f);
constexpr double MINERAL_POWER = static_cast<double>(1.6f);
// Upper bound passed when the stored clone frequency is read, in seconds per clone.
constexpr double MAX_CLONE_SECONDS = 1e9;
// Beyond any income the game can reach; a larger stored one is damaged.
constexpr double MAX_STORED_INCOME = 1e300;

// Reads one field of the epic research, chosen by member pointer. The fallback should leave the
// formula unchanged when there is no manager: 0 for an added amount, 1 for a rate.
double EpicValue(double EpicResearchManager::*field, double fallback) {
    return EpicResearchManager::Instance != nullptr ? EpicResearchManager::Instance->*field : fallback;
}

double StorageMinutesPerPanel() { return EpicValue(&EpicResearchManager::hSiloSavingTimeIncreaseByValueAsPerSilo, 0); }
double PanelEfficiency() { return EpicValue(&EpicResearchManager::dSolarPanelEfficiencyByRate, 1); }

bool OwnsPanelSkin() {
    auto& store = KeyStore();
    return store.GetInt(LocalData::ChristmasSolarPanel) > 0 || store.GetInt(LocalData::HalloweenSolarPanel) > 0 ||
           store.GetInt(LocalData::ValentineSolarPanel) > 0;
}

double SecondsSince(const Engine::DateTime& then) {
    // A device clock set back gives a negative time away: it counts as none.
    return std::max(0.0, (Engine::Clock::UtcNow() - then).TotalSeconds());
}

// Shows the first count objects and hides the rest, so a count of 0 hides the whole set. Empty
// references are skipped but still use up a place.
void ShowOnly(const std::vector<Engine::Ref<Engine::GameObject>>& objects, int count) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) < count);
    }
}

}  // namespace

void GameSiloManager::Awake() {}

// Guarantees a level from 1 to MAX_SILO_LEVEL. Other methods rely on the lower end: the storage
// cap would be 0 without it, BuildWelcomeBackData divides by the level, and BuildSolarPanel uses
// level - 1 as an index. A missing level is also repaired in the store, while one that is too high
// is held down in memory only.
void GameSiloManager::LoadSiloLevel() {
    auto& store = KeyStore();
    siloLevel = std::min(store.GetInt(LocalData::SiloLevel), MAX_SILO_LEVEL);
    if (siloLevel <= 0) {
        siloLevel = 1;
        store.Set(LocalData::SiloLevel, 1);
    }
}

// Research adds minutes to each panel, not to the total: with 10 extra minutes and 3 panels the
// cap is three times the base plus 1800 seconds.
double GameSiloManager::StorageCapSeconds() const { return (SolarPanelCooldownInSeconds + StorageMinutesPerPanel() * 60) * siloLevel; }

void GameSiloManager::Start() {
    // A pause time left by a game that ended in the background would make SiloSaveValuesIfSettled
    // refuse to save, so it is cleared before anything else.
    KeyStore().Set(LocalData::PauseTime, "");
    LoadSiloLevel();
    // An income of 0.1 or less, or an offer of 1 or less, is not worth a scene: the start then
    // counts as settled and snapshots may move on.
    if (ReadStoredDouble(LocalData::MoneyPerSecond, MAX_STORED_INCOME) > 0.1) {
        CalculateMoneyAndAstronaut();
        if (gatheredMoney > 1) {
            Invoke([this] { StartGather(); }, 0.5f);
            UpdateSolarPanels();
            SiloBuildingOnStart();
            // Returns without setting itemsGathered, as the claim or the closing of the scene does
            // that through Settle.
            return;
        }
    }
    itemsGathered = true;
    Invoke([this] { hasGameStarted = true; }, 1);
    UpdateSolarPanels();
    SiloBuildingOnStart();
}

// Stores the snapshot time and the rates that CalculateMoneyAndAstronaut later multiplies by the
// time away. Calling it gives up any time not yet paid, so callers make sure first that no offer
// is open or, as in a claim, that it has just been paid.
void GameSiloManager::SiloSaveValues() {
    auto& store = KeyStore();
    // The latest moment the game has seen: a clock set back never moves it
    // back, and the time played meanwhile moves it on, so setting the clock
    // forward again pays neither the day nor the play as time away.
    const Engine::DateTime now = Engine::Clock::UtcNow();
    const double monotonic = Engine::Clock::MonotonicSeconds();
    Engine::DateTime stored;
    Engine::DateTime latest = now;
    if (Engine::Text::TryParseBinaryDate(store.GetString(LocalData::SiloTime), stored)) {
        // Carried on only from this session's own write (a restore writes its own).
        const bool ours = hasLatestSeen && stored == latestSeen;
        // Say 12:00 was stored and 60 s of play follow while the clock is set back to 11:00: the
        // result is 12:01, not 11:01. A time written by something else is not moved on by play,
        // only kept as the lower bound.
        latest = std::max(now, ours ? stored.AddSeconds(std::max(0.0, monotonic - latestSeenMonotonic)) : stored);
    }
    if (latest != stored) store.Set(LocalData::SiloTime, Engine::Text::FormatBinaryDate(latest));
    latestSeen = latest;
    latestSeenMonotonic = monotonic;
    hasLatestSeen = true;
    const AnimalCreator* wallet = AnimalCreator::Instance;
    // The time above is stored even without a wallet; the rates then keep their last stored
    // values.
    if (wallet == nullptr) return;
    store.SetDouble(LocalData::MoneyPerSecond, wallet->moneyPerSec);
    store.SetDouble(LocalData::BaseMoneyPerSecond, wallet->baseMoneyPerSec);
    store.SetDouble(LocalData::AstronautFrequency, wallet->cloneFrequency);
}

// Saves only when nothing is waiting to be claimed and the game is not paused, as a save in either
// case would shorten the time away.
void GameSiloManager::SiloSaveValuesIfSettled() {
    if (itemsGathered && KeyStore().GetString(LocalData::PauseTime).empty()) SiloSaveValues();
}

void GameSiloManager::ClearGathered() {
    gatheredMoney = 0;
    gatheredAstronaut = 0;
}

// Turns the time since the snapshot into pending amounts without paying or storing them. It can
// run again for a later return, as each run replaces the amounts of the one before.
void GameSiloManager::CalculateMoneyAndAstronaut() {
    auto& store = KeyStore();
    Engine::DateTime snapshot;
    // Without a readable snapshot time there is no time away to pay for.
    const bool hasSnapshot = Engine::Text::TryParseBinaryDate(store.GetString(LocalData::SiloTime), snapshot);
    // totalSecUnchanged keeps the full time for display, while totalSec is cut to the storage cap
    // below and is what gets paid.
    totalSec = totalSecUnchanged = hasSnapshot ? SecondsSince(snapshot) : 0;
    // The level must be loaded before the cap is worked out from it.
    LoadSiloLevel();
    totalSec = std::min(totalSec, StorageCapSeconds());
    if (totalSec <= MIN_AWAY_SECONDS) {
        // Amounts of an earlier calculation must never be offered again.
        ClearGathered();
        return;
    }
    // A frequency of practically zero would blow up the division below, so it is replaced in the
    // store by the fallback.
    if (std::abs(ReadStoredDouble(LocalData::AstronautFrequency, MAX_CLONE_SECONDS)) < std::numeric_limits<float>::min()) {
        store.SetDouble(LocalData::AstronautFrequency, FALLBACK_CLONE_SECONDS);
    }
    const float frequency = static_cast<float>(ReadStoredDouble(LocalData::AstronautFrequency, MAX_CLONE_SECONDS));
    const double efficiency = PanelEfficiency();
    // The frequency is seconds per clone: 3600 s at 50 s each gives 72 clones, and an efficiency
    // of 1.5 makes that 108. Both steps round to whole clones.
    const float clones = frequency > 0 ? std::nearbyint(static_cast<float>(totalSec) / frequency) : 0.0f;
    gatheredAstronaut = std::nearbyint(clones * static_cast<float>(efficiency));
    gatheredMoney = totalSec * ReadStoredDouble(LocalData::MoneyPerSecond, MAX_STORED_INCOME) * efficiency;
    // Owning any one skin doubles the money, and owning several does not double it again. Clones
    // are not affected.
    if (OwnsPanelSkin()) gatheredMoney *= 2;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (wallet != nullptr && wallet->CanICreateAstronaut()) gatheredAstronaut = std::min(gatheredAstronaut, wallet->emptySlotOnPop);
}

UI::Data::WelcomeBackData GameSiloManager::BuildWelcomeBackData() const {
    UI::Data::WelcomeBackData data;
    const float panels = static_cast<float>(siloLevel);
    // Expressed in hours, counting one hour per panel plus the research minutes: 3 panels with 20
    // extra minutes each give 1 + 3 = 4. The total below matches StorageCapSeconds when
    // SolarPanelCooldownInSeconds is 3600, so the two formulas must change together.
    data.MaxGrowingTime = panels * static_cast<float>(StorageMinutesPerPanel()) / 60.0f + panels;
    const double total = SolarPanelCooldownInSeconds * data.MaxGrowingTime;
    const double per = total / siloLevel;
    // What is left of the storage after the paid time, not what was used.
    double rest = total - totalSec;
    for (int entry = 0; entry < UI::Data::WelcomeBackData::BATTERY_COUNT; ++entry) {
        data.SliderPercentages[static_cast<std::size_t>(entry)] = static_cast<float>(std::min(rest, per) / per * 100);
        rest -= per;
        if (!(rest - per > 0)) break;
    }
    data.GatheredAstronaut = gatheredAstronaut;
    data.GatheredMoney = gatheredMoney;
    data.IAPMade = KeyStore().GetInt(LocalData::AdvancedSilo) == ADVANCED_SILO_OWNED;
    data.PassedTime = Engine::TimeSpan::FromSeconds(totalSecUnchanged);
    data.BoughtBatteryCount = KeyStore().GetInt(LocalData::SiloLevel);
    return data;
}

// Runs half a second after the calculation and relies on the amounts still being in place. The
// data is handed to the view before its scene is opened.
void GameSiloManager::StartGather() {
    if (!TutorialView::TutorialFinished()) {
        // Not offered during the tutorial: the snapshot moves on again and a
        // later return measures anew.
        itemsGathered = true;
        Invoke([this] { hasGameStarted = true; }, 1);
        return;
    }
    if (WelcomeBackView::Instance != nullptr) WelcomeBackView::Instance->SetData(BuildWelcomeBackData());
    ManagerCalls::OpenScene("welcome back", 0, false);
}

// For a mineral value of 1 or more the points grow with the paid time: an income of 1e10 gives a
// base of 1, a mineral value near 2.718 gives a divisor of 1, and 3600 s then yield about 3600
// points. The negated income test also turns away NaN, and a mineral value of 0 or less ends as 0
// through the finite check.
double GameSiloManager::SciencePointsFor(double income) const {
    const Planets::PlanetData* planet = Planets::PlanetDataController::CurrentPlanet();
    if (planet == nullptr || !(income > 0)) return 0;
    const double m = planet->mineralValue;
    const double base = std::pow(income / 1e10, INCOME_POWER);
    const double mineral = std::pow(std::abs(std::log(m)), MINERAL_POWER);
    const double points = m >= 1 ? totalSec * base / mineral : base * mineral;
    // A mineral value of exactly 1 would divide by zero.
    return std::isfinite(points) && points > 0 ? points : 0;
}

void GameSiloManager::CreateSavedAstronautAndAddSavedMoney(int multiplier) {
    // A replayed claim (a second tap, a late ad reward) finds nothing to pay.
    if (!HasPendingClaim()) return;
    // The claim, its new snapshot time and the rest of the copy are one
    // commit: a game killed a moment later neither pays it twice nor loses it.
    Storage::LocalDatabase::Transaction commit(KeyStore());
    PayClaim(multiplier);
    // Follows the payment, because it sets the snapshot to the present and so closes the period
    // just paid.
    SiloSaveValues();
    // Comes last so that the copy it makes holds both the payment and the new snapshot time.
    if (SaveManagerScript* save = SaveManagerScript::Instance) save->SaveNow();
}

// Expects a pending claim and an open transaction, both seen to by
// CreateSavedAstronautAndAddSavedMoney. The multiplier applies to clones and money, not to the
// science points.
void GameSiloManager::PayClaim(int multiplier) {
    ManagerCalls::PlaySound("silocollect");
    gatheredAstronaut *= multiplier;
    gatheredMoney *= multiplier;
    AddAstronautsToColonies(gatheredAstronaut);
    Settle();
    KeyStore().IncreaseInt(LocalData::SolarCounter, 1);
    // Copied out because ClearGathered zeroes the field while the credit and the fly-in below
    // still need the sum.
    const double money = gatheredMoney;
    ClearGathered();
    const Analytics::ResourceSource source("welcome_back", "welcome_back");
    // Credited at once, so the commit holds it; the coins fly to a counter that has it.
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->AddMoney(money, true, source);
    if (RewardEffectView* effect = RewardEffectView::Instance) effect->ShowMoneyFlyIn(money, {0, 0, 0});
    if (PrestigeManager* prestige = PrestigeManager::Instance) {
        // Uses the income of this moment, not the stored one, together with totalSec, which
        // ClearGathered leaves untouched.
        prestige->prestigeGathered += SciencePointsFor(AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyPerSec : 0);
    }
}

// Marks the offer as dealt with, which lets the pause and quit saves write snapshots again.
void GameSiloManager::Settle() {
    itemsGathered = true;
    ManagerCalls::CloseScenes(false);
    hasGameStarted = true;
}

// Lets the scene be left when it has nothing to pay; with a claim pending it does nothing, so the
// amounts cannot be dismissed by accident.
void GameSiloManager::CloseWithNothingToClaim() {
    if (HasPendingClaim()) return;
    ClearGathered();
    Settle();
}

bool GameSiloManager::ClaimTripleForGems() {
    AnimalCreator* wallet = AnimalCreator::Instance;
    // The pending claim is checked before any gems are taken, since the payment below returns
    // silently when there is none and the gems would be gone for nothing.
    if (wallet == nullptr || !HasPendingClaim() || wallet->diamondNum < CLAIM_GEMS) return false;
    Storage::LocalDatabase::Transaction commit(KeyStore());  // the gems go with the claim
    if (!wallet->RemoveGem(CLAIM_GEMS, Analytics::ResourceSource("welcome_back_3x", "welcome_back_3x"))) return false;
    CreateSavedAstronautAndAddSavedMoney(3);
    return true;
}

// The pause time only decides whether the absence was long enough to look at. The amount paid is
// measured from the snapshot time, which OnApplicationPause writes just before the pause time when
// no offer is open.
void GameSiloManager::OnApplicationFocus(bool focused) {
    auto& store = KeyStore();
    const std::string pause = store.GetString(LocalData::PauseTime);
    if (!pause.empty() && Engine::Text::TryParseBinaryDate(pause, savedTime)) timePassed = SecondsSince(savedTime);
    if (focused) {
        // The pause is used up: a later focus change must not count it again.
        store.Set(LocalData::PauseTime, "");
    }
    if (timePassed > MIN_AWAY_SECONDS && focused) {
        // Reset so that a later focus change without a pause time does not reuse this absence.
        timePassed = 0;
        if (ReadStoredDouble(LocalData::MoneyPerSecond, MAX_STORED_INCOME) > 0.1) {
            CalculateMoneyAndAstronaut();
            if (gatheredMoney > 1 && TutorialView::TutorialFinished()) {
                // Closes the gate on snapshots during the half second before StartGather, so a
                // pause or quit in between leaves the time away intact.
                itemsGathered = false;
                savedTime = Engine::Clock::UtcNow();
                Invoke([this] { StartGather(); }, 0.5f);
                return;
            }
        }
        itemsGathered = true;
    } else if (hasGameStarted) {
        return;
    }
    // Reached after a long absence with nothing to offer, or on a focus change before the game
    // counts as started.
    Invoke([this] { hasGameStarted = true; }, 1);
}

void GameSiloManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // With an offer open the old snapshot stays, so the unclaimed time is still counted on return.
    if (itemsGathered) SiloSaveValues();
    // Once this is set, SiloSaveValuesIfSettled holds back until focus returns and clears it.
    KeyStore().Set(LocalData::PauseTime, Engine::Text::FormatBinaryDate(Engine::Clock::UtcNow()));
    // The background is time away, not time seen: the first snapshot after
    // the return carries nothing over.
    hasLatestSeen = false;
}

void GameSiloManager::OnApplicationQuit() {
    // An unclaimed offer keeps its time for the next start.
    if (itemsGathered) SiloSaveValues();
}

// The cost list starts with the step from level 1 to level 2, at index 0. A level without a listed
// cost is refused in the same way as too little money or a full set.
void GameSiloManager::BuildSolarPanel() {
    AnimalCreator* wallet = AnimalCreator::Instance;
    const std::size_t price = static_cast<std::size_t>(siloLevel - 1);
    if (siloLevel >= MAX_SILO_LEVEL || wallet == nullptr || price >= siloBuildingCosts.size() || wallet->moneyNum < siloBuildingCosts[price]) {
        NotAllowedFeedback::Play();
    } else if (wallet->RemoveMoney(siloBuildingCosts[price], Analytics::ResourceSource("solar_panels", std::to_string(siloLevel)))) {
        ManagerCalls::PlaySound("silobuy");
        Analytics::AnalyticsManager::SiloBoughtEvent.Fire(true, true);
        if (auto* log = Analytics::QuillonAnalytics::Instance) log->FireLocalEvent(Analytics::LocalGameEventType::BUILD_SOLAR_PANEL);
        // The level rises only after RemoveMoney has succeeded, and is stored at once so that the
        // purchase outlasts the session.
        siloLevel += 1;
        KeyStore().Set(LocalData::SiloLevel, siloLevel);
    }
    SiloBuildingOnStart();
}

// Chooses the set to display; when several skins are switched on, Christmas wins over Valentine
// and Valentine over Halloween. Only the value 1 displays a skin, whereas OwnsPanelSkin accepts
// anything above 0 for the bonus.
void GameSiloManager::UpdateSolarPanels() {
    auto& store = KeyStore();
    if (store.GetInt(LocalData::ChristmasSolarPanel) == 1) {
        SiloBuildings = ChristmasSiloBuildings;
    } else if (store.GetInt(LocalData::ValentineSolarPanel) == 1) {
        SiloBuildings = ValentineSiloBuildings;
    } else if (store.GetInt(LocalData::HalloweenSolarPanel) == 1) {
        SiloBuildings = HalloweenSiloBuildings;
    } else {
        SiloBuildings = DefaultSiloBuildings;
    }
    // Hides all four sets, the chosen one included, so callers must follow with
    // SiloBuildingOnStart to show the panels again.
    for (const auto* set : {&DefaultSiloBuildings, &ChristmasSiloBuildings, &HalloweenSiloBuildings, &ValentineSiloBuildings}) ShowOnly(*set, 0);
}

void GameSiloManager::SiloBuildingOnStart() { ShowOnly(SiloBuildings, siloLevel); }

// Stores the value that BuildWelcomeBackData compares against for IAPMade, then redraws the
// panels.
void GameSiloManager::AdvancedSiloDo() {
    KeyStore().Set(LocalData::AdvancedSilo, ADVANCED_SILO_OWNED);
    UpdateSolarPanels();
    SiloBuildingOnStart();
}

void GameSiloManager::OpenSolarPopupScene() {
    if (solarPanelPopup) solarPanelPopup->SetActive(true);
}

void GameSiloManager::CloseSolarPopupScene() {
    if (solarPanelPopup) solarPanelPopup->SetActive(false);
}

void GameSiloManager::OpenSiloScene() { ManagerCalls::OpenScene("build silo", 0, true); }

void GameSiloManager::CloseBuildSiloScene() { ManagerCalls::CloseAllScenes(); }

// Redraws each building from a blank state, so parts of an earlier stage do not remain. Levels of
// 0 show no accumulator or panel part.
void GameSiloManager::FixSolarPanelVisual(int accumulator, int panel) {
    solarEfficiencyLevel = accumulator;
    solarStorageLevel = panel;
    // Counts how many thresholds the level has reached, which gives the number in the child's
    // name: accumulator level 7 passes 1, 3 and 6 and shows acc3, and panel level 14 passes all
    // five and shows panel5.
    auto stage = [](int level, std::initializer_list<int> firsts) {
        int index = 0;
        for (int first : firsts) index += level >= first ? 1 : 0;
        return index;
    };
    for (const auto& building : SiloBuildings) {
        if (!building) continue;
        Engine::Transform* transform = building->transform();
        for (int i = 0; i < transform->childCount(); ++i) transform->GetChild(i)->gameObject()->SetActive(false);
        // These children are shown at every level. The bounds check allows for buildings with
        // fewer children.
        for (int i : {0, 10, 11}) {
            if (i < transform->childCount()) transform->GetChild(i)->gameObject()->SetActive(true);
        }
        // A building without a child of that name is left as it is, so the sets need not all have
        // every stage.
        auto show = [transform](const std::string& name) {
            if (Engine::Transform* child = transform->Find(name)) child->gameObject()->SetActive(true);
        };
        if (accumulator > 0) show("acc" + std::to_string(stage(accumulator, {1, 3, 6, 10})));
        if (panel > 0) show("panel" + std::to_string(stage(panel, {1, 3, 6, 10, 14})));
    }
}

}  // namespace Ondara
