/*
 * Turns a task into two doubles, the value reached so far and the value needed, which TasksManager
 * compares to decide completion. Both functions switch on the trigger; the current value is read
 * from the game's managers, the key store or the analytics log, the needed one mostly from the
 * task's variables. Whatever cannot be read is reported by an exception, which the progress loop
 * in TasksManager catches per task. Nothing is cached here, so each call reads the game as it
 * stands.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/KeyStore.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Stats/StatsManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Storage/LocalData.h"
#include "Tasks/Triggers/TasksManager.h"
#include "World/Turret/BoostManagement.h"

// What each trigger measures against the running game, and its threshold.
namespace Ondara::Tasks::Triggers {

namespace {

using Enums::TaskTriggerType;
using Enums::TriggerVariableTypeEnum;
using Storage::LocalData;

// A manager the measurement needs; missing ones make the task unmeasurable for now.
template <typename T>
T& Require(T* instance, const char* name) {
    // Thrown during a progress check, this puts the task into failedTasks, so it is not measured
    // again by that manager even if the instance appears later.
    if (instance == nullptr) throw std::runtime_error(std::string(name) + " is missing");
    return *instance;
}

// Depends on the order of the variables in the task: the first one is the threshold for the
// triggers that reach the default case of GetNecessaryValue.
double FirstVariable(const Model::Task& task) {
    if (task.Variables.empty()) throw std::out_of_range("the task has no variable");
    return task.Variables.front().Value;
}

// Searches by type, so the position does not matter; with two variables of one type the first is
// taken.
double Variable(const Model::Task& task, TriggerVariableTypeEnum type) {
    for (const auto& variable : task.Variables) {
        if (variable.Type != nullptr && variable.Type->Name == type) return variable.Value;
    }
    throw std::out_of_range("the task has no " + std::string(Enums::EnumName(type)) + " variable");
}

// A document's number used as a position: rounded half to even, held to the int range.
int SaturatingInt(double value) {
    // NaN fails both range comparisons below and would reach the cast, where converting it to int
    // is undefined.
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

const ResearchManager::TierModel& Tier(const Model::Task& task) {
    const ResearchManager& research = Require(ResearchManager::Instance, "ResearchManager");
    const int tier = SaturatingInt(Variable(task, TriggerVariableTypeEnum::TierNum));
    // Tiers count from 0. The sign is tested first, since a negative number cast to size_t would
    // turn into a huge one.
    if (tier < 0 || static_cast<std::size_t>(tier) >= research.tierList.size()) {
        throw std::out_of_range("no research tier " + std::to_string(tier));
    }
    return research.tierList[static_cast<std::size_t>(tier)];
}

// The member pointer picks the field to add up, so the levels reached and the maximum levels are
// summed over the same items of the same tier.
double TierLevels(const Model::Task& task, int Research::ResearchModel::*field) {
    double sum = 0;
    for (const auto& item : Tier(task).tierSpec) sum += (*item).*field;
    return sum;
}

AnimalCreator& Economy() { return Require(AnimalCreator::Instance, "AnimalCreator"); }

double StoredCount(const Storage::StoredKey& key) { return KeyStore().GetInt(key); }

}  // namespace

// The trigger is dereferenced without a check, so the task must have one. Counts, money and rates
// all come back as double, which lets one comparison serve them all.
double TasksManager::GetCurrentValue(const Model::Task& task) const {
    switch (task.Trigger->Name) {
        case TaskTriggerType::Population: return Economy().astronautNum + Economy().walkingnum;
        case TaskTriggerType::ColonyCapacity: {
            double capacity = 0;
            for (const auto* slot : Require(GameColoniesManager::Instance, "GameColoniesManager").GetColonyHouses()) {
                capacity += slot->colonySpec->colonyCapacity;
            }
            return capacity;
        }
        case TaskTriggerType::ResearchNum: return Require(ResearchManager::Instance, "ResearchManager").totalResearchNum;
        case TaskTriggerType::MoneyPerSec: return Economy().moneyPerSec;
        case TaskTriggerType::MoneyNum: return Economy().moneyNum;
        case TaskTriggerType::LifetimeEarning: return Require(StatsManager::Instance, "StatsManager").lifetimeEarnings;
        case TaskTriggerType::UpgradeTierCompletion:
        // For a tier with items at 3 of 5 and 2 of 2 this gives 5. UpgradeTierCompletion compares
        // that with 7, the sum of the maximums, while UpgradeCountOnTier compares it with the
        // task's first variable.
        case TaskTriggerType::UpgradeCountOnTier: return TierLevels(task, &Research::ResearchModel::currentResearchNum);
        case TaskTriggerType::ShippingCapacity: return Economy().totalCarCapacityAsKgPerMin;
        case TaskTriggerType::AvgShippingCapacity: return Economy().averageCarCapacity;
        case TaskTriggerType::MiningOnPlanet: {
            const int planet = SaturatingInt(Variable(task, TriggerVariableTypeEnum::PlanetIndex));
            // Being on another planet reads as 0, not as an error. With PlanetIndex 3 and Amount
            // 500 the task completes when mapIndex is 3 and mineralAsKg is at least 500.
            return Require(StoryManager::Instance, "StoryManager").mapIndex == planet ? Economy().mineralAsKg : 0;
        }
        case TaskTriggerType::SciencePointNum: {
            const PrestigeManager& prestige = Require(PrestigeManager::Instance, "PrestigeManager");
            // A science point reward is added to prestigeGathered by PayReward, so collecting one
            // also raises this value.
            return prestige.prestigeGathered + prestige.prestigeStable;
        }
        case TaskTriggerType::MineralValue: return StatsManager::MineralValue();
        case TaskTriggerType::MeteorShot: return Require(StatsManager::Instance, "StatsManager").meteorTakeDowns;
        case TaskTriggerType::NewPlanet: return Require(StoryManager::Instance, "StoryManager").mapIndex;
        case TaskTriggerType::WalkingAstronautNum: return Economy().maxWalkingAstronaut;
        case TaskTriggerType::VideoBoost: throw std::logic_error("Video Boost trigger type has not implemented yet!");
        case TaskTriggerType::AvgColonyCapacity: {
            // Sums the population over all slots but divides by the slots with a level above 0.
            // Two such slots holding 30 and 50 people, with the rest empty, give 40.
            double population = 0;
            int built = 0;
            for (const auto* slot : Require(GameColoniesManager::Instance, "GameColoniesManager").GetColonyHouses()) {
                population += slot->colonyPopulation;
                if (slot->colonyLevel > 0) ++built;
            }
            // No colony: 0 / 0 is not a number, which never reaches a threshold.
            return population / built;
        }
        case TaskTriggerType::AdvUpgradeNum: return Require(EpicResearchManager::Instance, "EpicResearchManager").totalEpicResearchNum;
        case TaskTriggerType::RechargeSolarNum: return StoredCount(LocalData::SolarCounter);
        case TaskTriggerType::VehicleCount:
        case TaskTriggerType::VehicleLevelSum: {
            // Both triggers count vehicles at or above a level, and no levels are added up. With
            // levels 0, 2 and 5, VehicleCount gives 2, and VehicleLevelSum with its variable at 3
            // gives 1.
            const int least = task.Trigger->Name == TaskTriggerType::VehicleCount
                                  ? 1
                                  : SaturatingInt(Variable(task, TriggerVariableTypeEnum::VehicleLevelSum));
            int count = 0;
            for (const auto& spot : Require(ShippingManager::Instance, "ShippingManager").carSpotList) {
                if (spot->carLevel >= least) ++count;
            }
            return count;
        }
        case TaskTriggerType::RocketLaunchCount: return StoredCount(LocalData::PersistentRocketLaunchCount);
        case TaskTriggerType::TotalMultiplier: return Economy().astroMultiplier;
        case TaskTriggerType::GemFromAstros: return StoredCount(LocalData::SantaCounter);
        case TaskTriggerType::GemEarning: return Economy().diamondNum;
        case TaskTriggerType::ActivateTurretCount: {
            const int turret = KeyStore().GetInt(LocalData::TurretIap);
            // These two stored values report the largest int, so any threshold up to that number
            // is met at the next check. Other values fall through to the number of logged
            // activations, which is 0 when there is no log or no entry.
            if (turret == 1 || turret == 4) return std::numeric_limits<int>::max();
            const auto* log = Analytics::QuillonAnalytics::Instance;
            const auto* entry = log != nullptr ? log->GetEvent(Analytics::LocalGameEventType::ACTIVATE_TURRET) : nullptr;
            return entry != nullptr ? entry->NumberOfOccurrences : 0;
        }
        case TaskTriggerType::MeteorMoneyEarn: throw std::logic_error("Meteor Money Earn trigger type has not implemented yet!");
        case TaskTriggerType::MeteorGemEarning: return Require(BoostManagement::Instance, "BoostManagement").totalGemFromMeteor;
    }
    throw std::out_of_range("unknown task trigger");
}

// Must stay in step with GetCurrentValue: a trigger whose threshold is not its first variable
// needs its own case here, or the default compares against the wrong number.
double TasksManager::GetNecessaryValue(const Model::Task& task) const {
    switch (task.Trigger->Name) {
        case TaskTriggerType::UpgradeTierCompletion: return TierLevels(task, &Research::ResearchModel::maxResearchNum);
        // Looked up by type because this task also carries a PlanetIndex variable, and the default
        // would take whichever comes first.
        case TaskTriggerType::MiningOnPlanet: return Variable(task, TriggerVariableTypeEnum::Amount);
        case TaskTriggerType::NewPlanet:
        case TaskTriggerType::VideoBoost: return 1;
        default:
            // The size of the name table bounds the valid triggers, so a value outside the enum
            // throws instead of borrowing the first variable as a threshold.
            if (static_cast<std::size_t>(task.Trigger->Name) >= Enums::EnumNames<TaskTriggerType>::names.size()) {
                throw std::out_of_range("unknown task trigger");
            }
            return FirstVariable(task);
    }
}

}  // namespace Ondara::Tasks::Triggers
