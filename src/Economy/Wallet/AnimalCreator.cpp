#include "Economy/Wallet/AnimalCreator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomyMath.h"
#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Views/DecorativeWalkersView.h"
#include "Economy/Views/DeployButtonView.h"
#include "Economy/Views/RewardEffectView.h"
#include "Economy/Views/RocketMultiplierView.h"
#include "Economy/Views/RocketView.h"
#include "Economy/Views/SpecialEventsView.h"
#include "Economy/Views/TurretView.h"
#include "Economy/Views/TutorialView.h"
#include "Economy/Views/WalkerView.h"
#include "Economy/Views/WarningBadges.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Economy/Widgets/TextEmphasizeEffect.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Render/PartMaterial.h"
#include "Engine/Text/TextCase.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Utils/AsyncTimingUtils.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;
using Analytics::CurrencyType;
using Storage::LocalData;

constexpr float GEM_SAVE_GRACE_SECONDS = 10;
constexpr double IDLE_REPORT_SECONDS = 10;
constexpr float BASE_CREATION_RATE = 1.1111112f;  // astronauts per second without research
constexpr float STOPPED_CLONING_SECONDS = 10000;
constexpr int GEM_ALWAYS = 1000;
constexpr int GEM_NEVER = -1;
constexpr int ITEM_HOLDER_INDEX = 6;
constexpr float GEM_CARRIER_SCALE = 0.13f;
constexpr double FIRST_GEM_REWARD = 25;

ResearchManager* Basic() { return ResearchManager::Instance; }
EpicResearchManager* Epic() { return EpicResearchManager::Instance; }

double BasicB() { return Basic() != nullptr ? Basic()->bIncreaseMineralValueByRate : 1; }
double EpicN() { return Epic() != nullptr ? Epic()->nIncreaseMiningRatePerAstronaut : 1; }

// The first active event that brings its own astronaut, if any.
std::optional<SpecialEventsView::EventAstronaut> CustomAstronautEvent() {
    const SpecialEventsView* events = SpecialEventsView::Instance;
    return events != nullptr ? events->ActiveEventAstronaut() : std::nullopt;
}

Engine::Vector3 EaseScale(Engine::Vector3 scale, float dt) {
    const float t = std::min(1.0f, dt * 10);
    return scale + (Engine::Vector3::one() - scale) * t;
}

}  // namespace

// ---- Wallet ---------------------------------------------------------------

void AnimalCreator::AddMoney(double amount, bool save, const std::optional<ResourceSource>& source) {
    if (!moneyInitialized) return;
    moneyNum += amount;
    if (StatsManager::Instance != nullptr) StatsManager::Instance->lifetimeEarnings += amount;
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
    if (!(amount >= 0) || amount > diamondNum) return false;
    diamondNum -= amount;
    SetMyDiamonds();
    if (source) AnalyticsManager::CurrencySpendEvent.Fire(CurrencyType::GEM, amount, *source);
    return true;
}

void AnimalCreator::GetMyDiamonds() { diamondNum = ReadStoredDouble(LocalData::Diamond); }

void AnimalCreator::SetMyDiamonds() { KeyStore().SetDouble(LocalData::Diamond, diamondNum); }

double AnimalCreator::FarmValue() {
    double room = 0;
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) {
        for (const auto* slot : colonies->GetColonyHouses()) room += slot->colonySpec->colonyCapacity;
    }
    auto& store = KeyStore();
    const int savedMap = store.GetInt(LocalData::Map);
    const double transition = savedMap == 0 ? increaseTransitionForMoon : savedMap == 1 ? increaseTransitionForAmbria : 1;
    const double colonyValueBonus = Epic() != nullptr ? Epic()->mIncreaseColonyValue : 1;
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    const double value = transition * ((moneyPerSec * 54000 + room * (moneyPerSec / astronautNum) * 6000) / astroMultiplier *
                                       colonyValueBonus * (mapIndex * 0.5 + 1));
    const auto* planets = Planets::PlanetDataController::Instance;
    if (store.GetInt(LocalData::TwoHalfPlanetPassed) != 1 && planets != nullptr && planets->planets.size() > 2 &&
        value > planets->planets[2].requiredColonyValue * 0.5) {
        AnalyticsManager::TwoHalfPlanetPassEvent.Fire(true, true);
        store.Set(LocalData::TwoHalfPlanetPassed, 1);
    }
    // Not a number (no astronauts) and values up to 1 read as no value.
    return value > 1 ? value : 0;
}

void AnimalCreator::GetFirstGemReward() {
    if (StoryManager::Instance != nullptr) StoryManager::Instance->gemRewardSitu = 1;
    KeyStore().Set(LocalData::GemRewardSitu, 1);
    ManagerCalls::CloseAllScenes();
    const ResourceSource source("first_time_gem_reward", "first_time_gem_reward");
    if (RewardEffectView::Instance != nullptr) {
        RewardEffectView::Instance->GiveGemWithAnimation(FIRST_GEM_REWARD, Engine::Vector3::zero(), source, false);
    } else {
        AddGem(FIRST_GEM_REWARD, source);
    }
    // Runs after a scene change too: it reaches everything through the live instances.
    AsyncTimingUtils::WaitAndDo(Engine::TimeSpan::FromSeconds(SendTurretNotifXSecondsAfterGemRewardCollect), [] {
        const TurretView* turret = TurretView::Instance;
        if (Storage::LocalDatabase::Instance == nullptr || turret == nullptr) return;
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
    if (moneyNumObj) moneyStartSize = moneyNumObj->transform()->localScale().x;
    moneyNum = ReadStoredDouble(LocalData::Money);
    moneyInitialized = true;
    mineralAsKg = ReadStoredDouble(LocalData::MineralKg);
    // At once, so an early AddGem cannot overwrite the saved balance.
    GetMyDiamonds();
}

void AnimalCreator::Start() {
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
            idleIncome = 0;
        },
        Engine::TimeSpan::FromSeconds(IDLE_REPORT_SECONDS), GetCancellationTokenOnDestroy());
}

Engine::Coroutine AnimalCreator::PolicyRoutine() {
    co_await Engine::WaitForSeconds(1);
    ManagerCalls::OpenScene("policy", 0, false);
    freezeTime();
}

void AnimalCreator::freezeTime() {
    if (!isPolicyDone) Engine::Time::SetTimeScale(0);
}

void AnimalCreator::policyAgreeButton() {
    Engine::Time::SetTimeScale(1);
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
    SetMyDiamonds();
}

void AnimalCreator::OnApplicationFocus(bool focused) {
    (void)focused;
    SaveMoneyAndMineral();
    if (DeployButtonView::Instance != nullptr) DeployButtonView::Instance->ButtonUpPhase();
}

void AnimalCreator::ActivateHalloweenTemporary() {
    if (SpecialEventsView::Instance != nullptr) SpecialEventsView::Instance->StartEvent("Halloween");
    KeyStore().Set(LocalData::HalloweenTurret, 1);
    KeyStore().Set(LocalData::HalloweenSolarPanel, 1);
}

// ---- Income loop ----------------------------------------------------------

bool AnimalCreator::RocketAtRest() const {
    const RocketView* rocket = rocketAnimation ? rocketAnimation.Get() : RocketView::Instance;
    return rocket == nullptr || rocket->Situation == 0;
}

AnimalCreator::ColonySums AnimalCreator::SumColonies() {
    ColonySums sums;
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) {
        for (const auto* slot : colonies->GetColonyHouses()) {
            sums.capacity += slot->colonySpec->colonyCapacity;
            sums.population += slot->colonyPopulation;
            sums.onTheWay += slot->colonyOnTheWayPopulation;
        }
    }
    emptySlotOnPop = sums.capacity - sums.population - sums.onTheWay;
    return sums;
}

bool AnimalCreator::CanICreateAstronaut() {
    SumColonies();
    return emptySlotOnPop > 0 && astronautInRocket > 0;
}

bool AnimalCreator::CanIClone() {
    const ColonySums sums = SumColonies();
    return sums.capacity > sums.onTheWay + sums.population;
}

void AnimalCreator::Update() {
    const float dt = Engine::Time::deltaTime();
    PeriodicGemSave();
    DeployButtonView* deployButton = DeployButtonView::Instance;
    if (deployButton != nullptr) deployButton->SetDisable(!CanICreateAstronaut() || !RocketAtRest());
    ServeCreationRequests();
    const Planets::PlanetData* planet = Planets::PlanetDataController::CurrentPlanet();
    dolarPerGramForOre = (planet != nullptr ? planet->mineralValue : 0) * (Epic() != nullptr ? Epic()->iMineralValueByRate : 1);
    // A rocket with no whole astronaut left goes to refill.
    if (astronautInRocket <= 0 && RocketAtRest()) {
        if (RocketView* rocket = rocketAnimation ? rocketAnimation.Get() : RocketView::Instance) rocket->Situation = 1;
    }
    frameRate = dt > 0 ? static_cast<double>(1.0f / dt) : 60;
    CountColoniesAndFleet();
    if (StatsManager* stats = StatsManager::Instance) stats->miningRate = diggingRateAsGramPerSec * EpicN() * BasicB() / 1000;
    EaseHudScales();
    SetupMoneyPerSecond();
    CreditFrameIncome();
    if (StatsManager* stats = StatsManager::Instance) stats->colonyPopulation = astronautNum;
    UpdateShippingLoad();
    timer2 += dt;
    if (deployButton != nullptr) deployButton->TutorialChecker();
    AstronautCloneInTheHouse();
    if (StatsManager* stats = StatsManager::Instance) {
        const float f = static_cast<float>(Basic() != nullptr ? Basic()->fEachMiningSiteAddsAstronautByValue : 0);
        stats->astronautRate = static_cast<double>(static_cast<float>(houseNum) * f);
    }
}

void AnimalCreator::PeriodicGemSave() {
    const float change = static_cast<float>(lastDiamondNum) - static_cast<float>(diamondNum);
    if (diamondNum >= 1 && std::abs(change) > 0.5f && Engine::Time::time() > GEM_SAVE_GRACE_SECONDS) {
        SetMyDiamonds();
        lastDiamondNum = diamondNum;
    }
}

void AnimalCreator::ServeCreationRequests() {
    const DeployButtonView* deployButton = DeployButtonView::Instance;
    for (int request = 0; request < astroCreateNum; ++request) {
        if (CanICreateAstronaut() && RocketAtRest()) {
            ChickenCreator();
        } else if (deployButton == nullptr || !deployButton->specialAstronautButton) {
            if (AstroSoundTimer > 1) {
                ManagerCalls::PlaySound("astrodeny");
                AstroSoundTimer = 0;
            } else {
                AstroSoundTimer += Engine::Time::deltaTime();
            }
        }
    }
    astroCreateNum = 0;
}

void AnimalCreator::CountColoniesAndFleet() {
    astronautNum = 0;
    walkingnum = 0;
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) {
        for (const auto* slot : colonies->GetColonyHouses()) {
            astronautNum += slot->colonyPopulation;
            walkingnum += EconomyMath::TruncateToInt(slot->colonyOnTheWayPopulation);
        }
    }
    totalCarCapacityAsKgPerMin = 0;
    int vehicles = 0;
    if (const ShippingManager* fleet = ShippingManager::Instance) {
        for (const auto& spot : fleet->carSpotList) {
            if (spot->carSpec == nullptr) continue;
            totalCarCapacityAsKgPerMin += spot->carSpec->carCapacity;
            ++vehicles;
        }
    }
    // An empty fleet has no mean; it reads as 0 rather than dividing by zero.
    averageCarCapacity = vehicles > 0 ? totalCarCapacityAsKgPerMin / vehicles : 0;
}

void AnimalCreator::EaseHudScales() {
    const float dt = Engine::Time::deltaTime();
    for (auto* text : {&astroMultiplierText, &astroMaxMultiplierText}) {
        if (*text) (*text)->transform()->SetLocalScale(EaseScale((*text)->transform()->localScale(), dt));
    }
}

void AnimalCreator::SetupMoneyPerSecond() {
    const double b = BasicB();
    const double g = diggingRateAsGramPerSec * EpicN();
    const double minedKgPerMinute = astronautNum * (g * b * 60 / 1000);
    const double base = totalCarCapacityAsKgPerMin > minedKgPerMinute
                            ? dolarPerGramForOre * (b * (g * astronautNum))
                            : totalCarCapacityAsKgPerMin * 1000 / 60 * dolarPerGramForOre;
    const double a = Basic() != nullptr ? Basic()->aIncreaseMineralValueByRate : 1;
    const double n = Basic() != nullptr ? Basic()->nDoublesMineralValueByValue : 1;
    const double income = base * (a * b * n * PrestigeManager::IncomeFactor());
    baseMoneyPerSec = income;
    moneyPerSec = astroMultiplier * income * static_cast<double>(incomeRateMultiplier) * ClubMultiplier;
}

void AnimalCreator::CreditFrameIncome() {
    mineralAsKg += BasicB() * (astronautNum * (diggingRateAsGramPerSec * EpicN())) / 1000 / frameRate;
    const double share = moneyPerSec / frameRate;
    AddMoney(share, false);
    idleIncome += share;
    moneySize = moneySize + (moneyStartSize - moneySize) * std::min(1.0f, Engine::Time::deltaTime() * 10);
    if (moneyNumObj) moneyNumObj->transform()->SetLocalScale(Engine::Vector3::one() * moneySize);
}

void AnimalCreator::UpdateShippingLoad() {
    ShippingManager* fleet = ShippingManager::Instance;
    if (fleet != nullptr) {
        UiWrite::SetText(fleet->MaxShippingRateUIObj,
                         MoneyString::Instance().MoneyJustString(totalCarCapacityAsKgPerMin, 95) + " Kg/" +
                             Engine::Text::ToUpperInvariant(LocalizationFacade::GetText(WordIDs::time_min)));
    }
    const double minedKgPerMinute = astronautNum * (diggingRateAsGramPerSec * EpicN() * BasicB() * 60 / 1000);
    // An empty fleet carries nothing: anything mined is a full load, not a division by zero.
    const int load = totalCarCapacityAsKgPerMin > 0 ? EconomyMath::TruncateToInt(minedKgPerMinute / totalCarCapacityAsKgPerMin * 100)
                                                    : (minedKgPerMinute > 0 ? 100 : 0);
    if (shippingCapacity) shippingCapacity->percentage = static_cast<float>(load);
    if (statsDisplay) statsDisplay->percentageShipping = load;
    if (fleet != nullptr) {
        const double spots = (Basic() != nullptr ? Basic()->kIncreaseFleetSizeByValue : 0) + fleet->maxVehicleSize;
        UiWrite::SetText(fleet->FleetSizeUIObj, "<color=#398BFF>" + std::to_string(fleet->activeVehicleSize) + " of " +
                                                    EconomyMath::DoubleText(spots) + "</color>");
    }
    UpdateShippingWarning(load);
}

void AnimalCreator::PlaceShippingWarning(const Engine::Ref<Engine::GameObject>& model) {
    Engine::Destroy(warningObj);
    warningObj.Reset();
    const ShippingManager* fleet = ShippingManager::Instance;
    if (!model || fleet == nullptr || fleet->shippingBuildingList.empty() || !fleet->shippingBuildingList[0].shippingBuilding) return;
    Engine::GameObject* marker = Engine::Instantiate(model.Get());
    marker->SetActive(true);
    marker->transform()->SetPosition(fleet->shippingBuildingList[0].shippingBuilding->transform()->position() + Engine::Vector3::up());
    marker->transform()->SetRotation(Engine::Quaternion::identity());
    warningObj = marker;
}

void AnimalCreator::UpdateShippingWarning(int load) {
    const GameColoniesManager* colonies = GameColoniesManager::Instance;
    const Engine::Ref<Engine::GameObject> yellow = colonies != nullptr ? colonies->yellowWarningPref : Engine::Ref<Engine::GameObject>();
    const Engine::Ref<Engine::GameObject> red = colonies != nullptr ? colonies->redWarningPref : Engine::Ref<Engine::GameObject>();
    if ((load >= 85 && load <= 98 && warningSitu != 1) || showYellowWarningOnShippingNoMatterWhat) {
        PlaceShippingWarning(yellow);
        ManagerCalls::Notify("transportwarning", false);
        warningSitu = 1;
    } else if (load > 98 && warningSitu != 2) {
        PlaceShippingWarning(red);
        warningSitu = 2;
        WarningBadges::TransportWarningNotificationOpen();
    } else if (load <= 84 && warningSitu != 3) {
        Engine::Destroy(warningObj);
        warningObj.Reset();
        ManagerCalls::Notify("transportwarning", false);
        warningSitu = 3;
    }
}

// ---- Astronauts -----------------------------------------------------------

void AnimalCreator::StartAstronauts() {
    astronautInRocket = rocketCapacity + (Basic() != nullptr ? Basic()->eIncreaseSpaceRocketCapacityByValue : 0);
}

void AnimalCreator::ChickenCreator() {
    // A walker made in the run's first second hides itself for good, and the
    // astronaut would be gone from the rocket: keep it aboard that second.
    if (Engine::Time::time() < 1) return;
    const float creationRate = static_cast<float>(Epic() != nullptr ? Epic()->aAstroCreationSpeedByValueAsPerSec : 0) + BASE_CREATION_RATE;
    if (!(timer2 > 1.0f / creationRate)) return;
    timer2 = 0;

    Engine::Vector3 position = !waypoints.empty() && waypoints.front() ? waypoints.front()->position() : Engine::Vector3::zero();
    position.x += Engine::Random::Range(-0.2f, 0.2f);
    position.z += Engine::Random::Range(-0.2f, 0.2f);

    const std::optional<SpecialEventsView::EventAstronaut> event = CustomAstronautEvent();
    const bool tutorialFinished = TutorialView::TutorialFinished();
    Engine::Ref<Engine::GameObject> model = animalPref;
    bool bullet = false;
    float gemChance = overrideItemSpawnChance ? GEM_NEVER : gemAppearsOnAstronautsMultiplier * static_cast<float>(specialItemSpawnChance);
    bool eventAstronaut = false;
    if (event.has_value()) {
        const int draw = Engine::Random::Range(0, 100);
        eventAstronaut = event->customAstronautSpawnChance > static_cast<float>(draw) && tutorialFinished;
    }
    if (eventAstronaut) {
        model = event->customAstronautModel;
    } else if (!bulletAstronautExist && tutorialFinished && createBulletAstronauts) {
        const int draw = Engine::Random::Range(0, 5000);
        if (bulletAstronautSpawnChance > draw) {
            model = bulletAstroModel;
            bullet = true;
            AnalyticsManager::BulletAstronautSpawnEvent.Fire(true, true);
            bulletAstronautExist = true;
        }
    }
    if (event.has_value()) gemChance = GEM_NEVER;  // no gem carriers while an event brings its own astronauts
    if (!model) return;

    Engine::GameObject* astronaut = Engine::Instantiate(model.Get());
    astronaut->transform()->SetPosition(position);
    astronaut->transform()->SetRotation(Engine::Quaternion::identity());
    astronaut->SetActive(true);
    WalkerView* walker = astronaut->GetComponent<WalkerView>();
    if (walker != nullptr) walker->wpIndex = 0;
    if (Engine::Random::Range(0, 1000) <= 20 && DecorativeWalkersView::Instance != nullptr) {
        DecorativeWalkersView::Instance->CreateRocketToCave();
    }
    if (bullet) {
        EditAstronaut(astronaut, GEM_ALWAYS, {}, {}, {}, {}, 0);
        if (walker != nullptr) {
            walker->isBulletAstronaut = true;
            walker->astroSitu = 4;
            walker->idle = true;
            walker->UpdateWaypoints(bulletAstronautWaypoints);
        }
    } else {
        EditAstronaut(astronaut, gemChance, {}, {}, {}, {}, 0);
    }
    astronaut->transform()->SetLocalEulerAngles({0, 90, 0});
    astronaut->transform()->SetParent(astronautParent.Get(), true);
    astronautInRocket -= 1;
    if (shouldEmphasizeAstronauts && astronautCountEmphasizer) astronautCountEmphasizer->Emphasize();
}

void AnimalCreator::EditAstronaut(Engine::GameObject* astronaut, float itemSpawnChance, const std::string& bodyMaterial,
                                  const std::string& armLegMaterial, const std::string& backpackMaterial,
                                  const std::string& headMaterial, int specialItemIndex) {
    if (astronaut == nullptr) return;
    Engine::Transform* figure = astronaut->transform()->GetChild(0);
    const int draw = Engine::Random::Range(0, 1000);
    if (itemSpawnChance >= static_cast<float>(draw)) {
        if (Engine::Transform* items = figure != nullptr ? figure->GetChild(ITEM_HOLDER_INDEX) : nullptr) {
            for (Engine::Transform* item : items->GetChildren()) {
                item->gameObject()->SetActive(item->GetSiblingIndex() == specialItemIndex);
            }
        }
        astronaut->SetName(GEM_CARRIER_NAME);
        astronaut->transform()->SetLocalScale(Engine::Vector3::one() * GEM_CARRIER_SCALE);
    }
    if (figure == nullptr) return;
    for (Engine::Transform* part : figure->GetChildren()) {
        const std::string& name = part->gameObject()->name();
        std::string* remembered = nullptr;
        const std::string* given = nullptr;
        if (name == "head") {
            remembered = &headMat;
            given = &headMaterial;
        } else if (name == "backpack") {
            remembered = &BackPackHatMat;
            given = &backpackMaterial;
        } else if (name == "body") {
            remembered = &bodyMat;
            given = &bodyMaterial;
        } else if (name == "arm1" || name == "arm2" || name == "leg1" || name == "leg2") {
            remembered = &armLegsmat;
            given = &armLegMaterial;
        } else {
            continue;
        }
        auto* look = part->gameObject()->GetComponent<Engine::PartMaterial>();
        if (look == nullptr) continue;
        // The first astronaut dressed fixes the ordinary looks.
        if (remembered->empty()) *remembered = look->material;
        if (!given->empty()) look->material = *given;
    }
}

void AnimalCreator::AstronautCloneInTheHouse() {
    const float f = static_cast<float>(Basic() != nullptr ? Basic()->fEachMiningSiteAddsAstronautByValue : 0);
    const float c = static_cast<float>(Epic() != nullptr ? Epic()->cAstroRefreshByRate : 1);
    const float frequency = 60.0f / f / static_cast<float>(houseNum) / c / cloningRateMultiplier;
    cloneFrequency = std::isfinite(frequency) ? frequency : STOPPED_CLONING_SECONDS;
    cloneTimer += Engine::Time::deltaTime();
    if (!(cloneTimer > cloneFrequency)) return;
    cloneTimer = 0;
    if (!CanIClone()) return;
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr) return;
    const auto built = colonies->GetColonyHouses();
    GameColoniesManager::ColoniesInGameModel* picked = nullptr;
    do {
        picked = built[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(built.size())))];
    } while (!(picked->colonySpec->colonyCapacity > picked->colonyPopulation + picked->colonyOnTheWayPopulation));
    picked->colonyPopulation += 1;
}

void AnimalCreator::AstroMuliplierPlus() {
    const double step = (Basic() != nullptr ? Basic()->cRocketFlowBonusByRate : 1) +
                        (Epic() != nullptr ? Epic()->sRocketMultiplierBonusForLaunch : 0) +
                        (Epic() != nullptr ? Epic()->jRocketLauchBonus : 0);
    astroMultiplier = astroMultiplier + step;
    const double cap = (astroMultiplierMax + (Basic() != nullptr ? Basic()->oMaxRocketFlowBonus : 0)) +
                       (Epic() != nullptr ? Epic()->rIncreaseMaxRocketBonusByRate : 0);
    if (astroMultiplier > cap) astroMultiplier = cap;
    if (astroMultiplier > 1 && RocketMultiplierView::Instance != nullptr) {
        RocketMultiplierView::Instance->Timer = RocketMultiplierView::Instance->MaxTime;
    }
}

}  // namespace Ondara
