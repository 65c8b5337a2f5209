/*
 * Runs the economy frame by frame from Update: it serves deploy requests, totals the colonies and
 * the fleet, turns the totals into an income rate, credits the frame's share and refreshes the
 * shipping display. The order matters, since SetupMoneyPerSecond and UpdateShippingLoad read the
 * totals of CountColoniesAndFleet, and CreditFrameIncome needs both the new rate and frameRate.
 * Cloning comes after the credit, so a new clone starts to earn on the next frame.
 */
#include "Economy/Wallet/AnimalCreator.h"

#include <algorithm>
#include <cmath>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomyMath.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Views/DeployButtonView.h"
#include "Economy/Views/RocketView.h"
#include "Economy/Views/WarningBadges.h"
#include "Economy/Wallet/ResearchFactors.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Text/TextCase.h"
#include "Engine/Time/Time.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"

namespace Ondara {

namespace {

using ResearchFactors::Basic;
using ResearchFactors::Epic;
using ResearchFactors::BasicB;
using ResearchFactors::EpicN;

constexpr float GEM_SAVE_GRACE_SECONDS = 10;

// Covers ten times dt of the remaining way to scale 1. At 60 frames per second that is a sixth, so
// 2 becomes about 1.83; the cap at 1 makes a long frame land on the target instead of overshooting
// it.
Engine::Vector3 EaseScale(Engine::Vector3 scale, float dt) {
    const float t = std::min(1.0f, dt * 10);
    return scale + (Engine::Vector3::one() - scale) * t;
}

}  // namespace

// The income loop of AnimalCreator: each frame's earnings, the HUD's figures,
// the fleet's load and the rocket's refill.

bool AnimalCreator::RocketAtRest() const {
    // The rocket assigned in the scene goes before the live instance. With neither, the rocket
    // counts as at rest, so a scene without one can still deploy.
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
    // Refreshed as a side effect, and CanICreateAstronaut relies on it. Astronauts on the way
    // already hold a place: a capacity of 100 with 90 living there and 10 walking leaves 0.
    emptySlotOnPop = sums.capacity - sums.population - sums.onTheWay;
    return sums;
}

bool AnimalCreator::CanICreateAstronaut() {
    SumColonies();
    return emptySlotOnPop > 0 && astronautInRocket > 0;
}

// Cloning takes nobody from the rocket, so room is the sole condition. Without colonies both sums
// are 0 and the answer is no.
bool AnimalCreator::CanIClone() {
    const ColonySums sums = SumColonies();
    return sums.capacity > sums.onTheWay + sums.population;
}

void AnimalCreator::Update() {
    const float dt = Engine::Time::deltaTime();
    PeriodicGemSave();
    DeployButtonView* deployButton = DeployButtonView::Instance;
    // The same conditions as in ServeCreationRequests, so the button looks disabled whenever a
    // request would be refused.
    if (deployButton != nullptr) deployButton->SetDisable(!CanICreateAstronaut() || !RocketAtRest());
    ServeCreationRequests();
    const Planets::PlanetData* planet = Planets::PlanetDataController::CurrentPlanet();
    // Without a current planet the price is 0, and so is the income.
    dolarPerGramForOre = (planet != nullptr ? planet->mineralValue : 0) * (Epic() != nullptr ? Epic()->iMineralValueByRate : 1);
    // A rocket with no whole astronaut left goes to refill.
    if (astronautInRocket <= 0 && RocketAtRest()) {
        // Leaving situation 0 ends RocketAtRest, so the rocket is not sent off again on the next
        // frame and requests are refused until it is back at 0.
        if (RocketView* rocket = rocketAnimation ? rocketAnimation.Get() : RocketView::Instance) rocket->Situation = 1;
    }
    // A frame of zero length counts as a sixtieth of a second, which keeps the divisions in
    // CreditFrameIncome finite.
    frameRate = dt > 0 ? static_cast<double>(1.0f / dt) : 60;
    CountColoniesAndFleet();
    if (StatsManager* stats = StatsManager::Instance) stats->miningRate = diggingRateAsGramPerSec * EpicN() * BasicB() / 1000;
    EaseHudScales();
    SetupMoneyPerSecond();
    CreditFrameIncome();
    if (StatsManager* stats = StatsManager::Instance) stats->colonyPopulation = astronautNum;
    UpdateShippingLoad();
    // Grows without requests too, so after a long enough pause the next astronaut leaves without
    // waiting.
    timer2 += dt;
    if (deployButton != nullptr) deployButton->TutorialChecker();
    AstronautCloneInTheHouse();
    if (StatsManager* stats = StatsManager::Instance) {
        const float f = static_cast<float>(Basic() != nullptr ? Basic()->fEachMiningSiteAddsAstronautByValue : 0);
        // Clones per minute before the epic and cloningRateMultiplier factors: 3 houses at 2 each
        // give 6.
        stats->astronautRate = static_cast<double>(static_cast<float>(houseNum) * f);
    }
}

void AnimalCreator::PeriodicGemSave() {
    const float change = static_cast<float>(lastDiamondNum) - static_cast<float>(diamondNum);
    // Catches direct writes to diamondNum. As lastDiamondNum starts at 0, a loaded balance of 40
    // also counts as a change and is written once after the grace period.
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
            // The timer starts at 2, so the first refusal is heard at once. After that it advances
            // only on refused requests, which spaces the sound by about a second while the button
            // is held.
            if (AstroSoundTimer > 1) {
                ManagerCalls::PlaySound("astrodeny");
                AstroSoundTimer = 0;
            } else {
                AstroSoundTimer += Engine::Time::deltaTime();
            }
        }
    }
    // Requests that could not be served are dropped, not queued for a later frame.
    astroCreateNum = 0;
}

void AnimalCreator::CountColoniesAndFleet() {
    astronautNum = 0;
    walkingnum = 0;
    if (GameColoniesManager* colonies = GameColoniesManager::Instance) {
        for (const auto* slot : colonies->GetColonyHouses()) {
            astronautNum += slot->colonyPopulation;
            // Fractions are cut colony by colony, so 1.6 and 1.6 on the way count as 2 walkers.
            walkingnum += EconomyMath::TruncateToInt(slot->colonyOnTheWayPopulation);
        }
    }
    maxWalkingAstronaut = std::max(maxWalkingAstronaut, walkingnum);
    totalCarCapacityAsKgPerMin = 0;
    int vehicles = 0;
    if (const ShippingManager* fleet = ShippingManager::Instance) {
        for (const auto& spot : fleet->carSpotList) {
            // A spot may stand empty; it must not add to the vehicle count, or it would pull the
            // mean down.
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

// Pays for what is mined or what the fleet can carry, whichever is less. With all factors at 1,
// 100 astronauts digging 0.055 g per second mine 0.33 kg per minute. A fleet of 0.5 takes it all,
// which pays for 5.5 g per second; a fleet of 0.3 limits the pay to 5 g.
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
    // Kept without the three multipliers below: an income of 5 with astroMultiplier 2 and
    // ClubMultiplier 2 leaves 5 here and makes moneyPerSec 20.
    baseMoneyPerSec = income;
    moneyPerSec = astroMultiplier * income * static_cast<double>(incomeRateMultiplier) * ClubMultiplier;
}

void AnimalCreator::CreditFrameIncome() {
    // Counts all that is dug, in kg, even when the fleet is too small to carry it and the income
    // is capped.
    mineralAsKg += BasicB() * (astronautNum * (diggingRateAsGramPerSec * EpicN())) / 1000 / frameRate;
    // A rate of 120 at 60 frames per second credits 2 per frame.
    const double share = moneyPerSec / frameRate;
    AddMoney(share, false);
    // Gathered for the idle report, which sets it back to 0.
    idleIncome += share;
    moneySize = moneySize + (moneyStartSize - moneySize) * std::min(1.0f, Engine::Time::deltaTime() * 10);
    if (moneyNumObj) moneyNumObj->transform()->SetLocalScale(Engine::Vector3::one() * moneySize);
}

void AnimalCreator::UpdateShippingLoad() {
    ShippingManager* fleet = ShippingManager::Instance;
    if (fleet != nullptr) {
        UiWrite::SetText(fleet->MaxShippingRateUIObj,
                         MoneyString::Instance().MoneyJustString(totalCarCapacityAsKgPerMin, 95) + " " + LocalizationFacade::GetText("unit_kg") + "/" +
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
        UiWrite::SetText(fleet->FleetSizeUIObj, "<color=#398BFF>" + std::to_string(fleet->activeVehicleSize) + " " + LocalizationFacade::GetText("shipping_of") + " " +
                                                    EconomyMath::DoubleText(spots) + "</color>");
    }
    UpdateShippingWarning(load);
}

void AnimalCreator::PlaceShippingWarning(const Engine::Ref<Engine::GameObject>& model) {
    // The old marker goes first, so there is never more than one, and an early return below leaves
    // none.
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

// warningSitu remembers the last step taken, 1 for yellow, 2 for red and 3 for none, so markers
// and badges change only when the load crosses a limit. It starts at 0, which lets the first call
// set any of them. A load of 90 shows yellow, 99 red and 84 clears the marker; as loads are whole
// numbers, nothing falls between 84 and 85.
void AnimalCreator::UpdateShippingWarning(int load) {
    const GameColoniesManager* colonies = GameColoniesManager::Instance;
    const Engine::Ref<Engine::GameObject> yellow = colonies != nullptr ? colonies->yellowWarningPref : Engine::Ref<Engine::GameObject>();
    const Engine::Ref<Engine::GameObject> red = colonies != nullptr ? colonies->redWarningPref : Engine::Ref<Engine::GameObject>();
    // The override skips the check of warningSitu and goes before red, whatever the load is.
    if ((load >= 85 && load <= 98 && warningSitu != 1) || showYellowWarningOnShippingNoMatterWhat) {
        PlaceShippingWarning(yellow);
        ManagerCalls::Notify("transportwarning", false);
        warningSitu = 1;
    } else if (load > 98 && warningSitu != 2) {
        PlaceShippingWarning(red);
        warningSitu = 2;
        // Red alone raises the badge; the other two steps send a false notification instead.
        WarningBadges::TransportWarningNotificationOpen();
    } else if (load <= 84 && warningSitu != 3) {
        Engine::Destroy(warningObj);
        warningObj.Reset();
        ManagerCalls::Notify("transportwarning", false);
        warningSitu = 3;
    }
}

}  // namespace Ondara
