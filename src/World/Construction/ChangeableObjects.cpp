/*
 * Drives the decorations from one rule table: PickActiveEnvironmentObjects walks the rules, reads
 * each research level and lets Apply turn it into a tier that switches the object and its
 * children. Space real estate and payment tech go through their own setters, which also place them
 * along x. The turret is separate: UpdateTurret reads owned skins from the key store, not research
 * levels, and points the meteor manager at the chosen turret.
 */
#include "World/Construction/ChangeableObjects.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/KeyStore.h"
#include "Engine/Core/Transform.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Utils/TransformExtensions.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Turret/TurretAI.h"

namespace Ondara {

namespace {

using Table = DecorationTiers::Table;
using Children = DecorationTiers::Children;
using Type = EpicResearchManager::EpicResearchType;
using C = ChangeableObjects;

// Payment tech stands this far right of the construction centre when both show.
constexpr float PAYMENT_TECH_GAP = 8;

}  // namespace

const std::array<C::Rule, C::DECORATION_COUNT>& ChangeableObjects::Rules() {
    // Space real estate must stay ahead of payment tech, whose place depends on whether and where
    // the first one stands. The trailing booleans follow the field order in Rule, and those left
    // out keep its defaults. The false on cave upgrades therefore leaves that object's own active
    // state alone and switches only its children.
    static const std::array<Rule, DECORATION_COUNT> rules = {{
        {"SetGreenhouse", &C::greenHouse, Type::cAstroRefreshByRate, Table::A, Children::BASE_PLUS_ONE},
        {"SetCaveUpgrades", &C::caveUpgrades, Type::nIncreaseMiningRatePerAstronaut, Table::A, Children::CUMULATIVE, false},
        {"SetTrophy", &C::trophy, Type::iMineralValueByRate, Table::A, Children::BASE_PLUS_NEXT},
        {"SetRoadLights", &C::roadLights, Type::lIncereaseCarCapacity, Table::A, Children::ONE, true, false, false, true},
        {"SetCheaperLogistics", &C::cheaperLogistics, Type::fCarCostReductionByRate, Table::B, Children::CUMULATIVE},
        {"SetAstroclock", &C::astroClock, Type::bVideoBoostByValueAsSec, Table::B, Children::ONE},
        {"SetBetterAmmunition", &C::betterAmmunition, Type::gMeteorPriceIncreaseByRate, Table::B, Children::CUMULATIVE},
        {"SetCheaperUpgrades", &C::cheaperUpgrades, Type::oResearchValueDecrease, Table::B, Children::ONE},
        {"SetLunarCommunication", &C::lunarCommunication, Type::jRocketLauchBonus, Table::A, Children::ONE},
        {"SetPortal", &C::portal, Type::pIncreasePortalWorth, Table::A, Children::ONE},
        {"SetSmartAim", &C::smartAim, Type::qIncreaseMeteorWorth, Table::B, Children::ONE},
        {"SetHighOctaine", &C::highOctane, Type::rIncreaseMaxRocketBonusByRate, Table::C, Children::ONE},
        {"SetLargerStorage", &C::largerStorage, Type::sRocketMultiplierBonusForLaunch, Table::A, Children::ONE},
        {"SetAdvancedLauncher", &C::advancedLauncher, Type::tIncreaseRocketLaunchBonusDuration, Table::B, Children::CUMULATIVE},
        {"SetMoreMeteors", &C::moreMeteors, Type::wMeteorsOccurFrequently, Table::B, Children::ONE},
        {"SetAstroClicker", &C::astroClicker, Type::aAstroCreationSpeedByValueAsPerSec, Table::A, Children::ONE},
        {"SetSpaceRealEstate", &C::spaceRealEstate, Type::eHenHousesCostReductionByRate, Table::B, Children::ONE},
        {"SetPaymentTech", &C::paymentTech, Type::mIncreaseColonyValue, Table::B, Children::ONE},
        {"SetSpaceScience", &C::spaceScience, Type::kSciencePointBonus, Table::D, Children::ONE, true, true, true},
    }};
    return rules;
}

// Finds a rule by comparing member pointers. Pass only a member that has a rule: for another one,
// such as a turret, the answer is the first rule, and Apply would then change the greenhouse.
const C::Rule& ChangeableObjects::RuleOf(Object ChangeableObjects::*object) const {
    for (const Rule& rule : Rules()) {
        if (rule.object == object) return rule;
    }
    return Rules().front();
}

void ChangeableObjects::Start() {
    PickActiveEnvironmentObjects();
    UpdateTurret();
}

void ChangeableObjects::Apply(const Rule& rule, int level) {
    Engine::GameObject* object = (this->*rule.object).Get();
    if (object == nullptr) return;
    const int tier = DecorationTiers::Tier(rule.table, level);
    // alwaysShown wins over toggleObject; with neither set, the object keeps the active state it
    // had.
    if (rule.alwaysShown) {
        object->SetActive(true);
    } else if (rule.toggleObject) {
        object->SetActive(tier > 0);
    }
    Engine::Transform* stages = object->transform();
    const int count = stages->childCount();
    for (int i = 0; i < count; ++i) {
        bool shown = DecorationTiers::ChildShown(rule.children, i, tier);
        // With four children, child 3 stands even at tier 0. The rule that uses this also sets
        // alwaysShown, since a child cannot be seen under an inactive parent.
        if (rule.lastChildAlways && i == count - 1) shown = true;
        if (rule.fifthAddsFourth && tier == 5 && i == 3) shown = true;
        // Every child is written, shown or hidden, so applying a lower level also takes away the
        // models of a higher one.
        stages->GetChild(i)->gameObject()->SetActive(shown);
    }
}

void ChangeableObjects::PickActiveEnvironmentObjects() {
    ++pickCount;
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    for (const Rule& rule : Rules()) {
        // Without the research manager every decoration is set to level 0 instead of keeping what
        // the scene shows.
        const int level = epic != nullptr ? epic->GetResearchLevel(rule.research) : 0;
        // Apply alone would set the stage of these two but leave them at their old x when the row
        // of colonies has grown.
        if (rule.object == &C::spaceRealEstate) {
            SetSpaceRealEstate(level);
        } else if (rule.object == &C::paymentTech) {
            SetPaymentTech(level);
        } else {
            Apply(rule, level);
        }
    }
}

// Writes x only when it returns true, so a caller must not use it after false.
bool ChangeableObjects::BesideLastColony(float& x) const {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr) return false;
    const GameColoniesManager::ColoniesInGameModel* last = nullptr;
    for (const auto* slot : colonies->GetColonyHouses()) {
        // Later slots replace earlier ones, so gaps do not matter: with slots 0, 1 and 3 filled,
        // slot 3 is taken. Last means last in the list, not farthest right.
        if (slot->colonySpotObj) last = slot;
    }
    if (last == nullptr || last->colonySpec == nullptr) return false;
    // A colony at x 30 with a measure of 12 gives 42.
    x = last->colonySpotObj->transform()->position().x + last->colonySpec->colonyMeasure;
    return true;
}

void ChangeableObjects::SetSpaceRealEstate(int level) {
    Apply(RuleOf(&C::spaceRealEstate), level);
    float x = 0;
    // The move does not depend on the stage: the object is placed even when the level hides it,
    // and without a colony it keeps its x.
    if (Engine::GameObject* object = spaceRealEstate.Get(); object != nullptr && BesideLastColony(x)) {
        Extensions::TransformExtensions::SetXPosition(*object->transform(), x);
    }
}

// Reads the estate's current state, so when both change, SetSpaceRealEstate has to run first.
void ChangeableObjects::SetPaymentTech(int level) {
    Apply(RuleOf(&C::paymentTech), level);
    Engine::GameObject* object = paymentTech.Get();
    if (object == nullptr) return;
    const Engine::GameObject* estate = spaceRealEstate.Get();
    float x = 0;
    // An estate showing at x 42 puts payment tech at 50. When the estate is hidden, payment tech
    // takes the spot beside the last colony itself, 42, so no gap is left.
    if (estate != nullptr && estate->activeInHierarchy()) {
        x = estate->transform()->position().x + PAYMENT_TECH_GAP;
    } else if (!BesideLastColony(x)) {
        return;
    }
    Extensions::TransformExtensions::SetXPosition(*object->transform(), x);
}

void ChangeableObjects::UpdateTurret() {
    using Storage::LocalData;
    // The order is the priority: the first owned skin wins and the loop ends there, so with
    // Valentine and Halloween both owned, Valentine is worn. With none owned nothing is touched
    // and the turret stays as the scene has it.
    const std::pair<const Storage::StoredKey&, Object*> skins[] = {
        {LocalData::ChristmasTurret, &christmasTurret},
        {LocalData::ValentineTurret, &valentineTurret},
        {LocalData::HalloweenTurret, &halloweenTurret},
    };
    for (const auto& [key, skin] : skins) {
        // Only a stored value of exactly 1 counts as owned.
        if (KeyStore().GetInt(key) != 1) continue;
        if (Engine::GameObject* plain = defaultTurret.Get()) plain->SetActive(false);
        Engine::GameObject* chosen = skin->Get();
        if (chosen == nullptr) return;
        chosen->SetActive(true);
        // The meteor manager has to follow the switch, or its turretScp would keep referring to
        // the turret used before.
        if (MeteorManager* meteors = MeteorManager::Instance) meteors->turretScp = chosen->GetComponentInChildren<TurretAI>(true);
        return;
    }
}

}  // namespace Ondara
