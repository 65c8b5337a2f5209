/*
 * Defines the task enumerations and converts between their values and the names used in the task
 * document. ParseEnum and EnumName are templates, and an enumeration they serve supplies its names
 * by specializing EnumNames. A name's index in that array is the enumerator's value, so the values
 * must run from 0 without gaps and the array must keep their order. TaskStatus has no such
 * specialization, so neither function compiles for it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Ondara::Tasks::Enums {

// Not read from the document: a new task starts as NOT_COMPLETED. The task bar highlights
// COMPLETED alone, so a COLLECTED task has the passive look again.
enum class TaskStatus { NOT_COMPLETED = 0, COMPLETED = 1, COLLECTED = 2 };

enum class TaskRewardType { MONEY = 0, GEM = 1, SCIENCE_POINT = 2 };

// Informational only: every threshold is held as a double.
enum class TriggerVariableValueType { INT = 0, DOUBLE = 1, LONG = 2 };

// The threshold slots a trigger can take (the document names them).
enum class TriggerVariableTypeEnum {
    // Values come from the position, so Population is 0 and TierNum is 6. A new enumerator must go
    // in at the same place here and in the name array, or the names after it parse to a
    // neighbour's value.
    Population, ColonyCapacity, ResearchNum, MoneyPerSec, MoneyNum, LifetimeEarning, TierNum, ResearchAmount,
    ShippingCapacity, AvgShippingCapacity, Amount, PlanetIndex, SciencePointNum, MineralValue, MeteorShot,
    WalkingAstronautNum, AvgColonyCapacity, AdvUpgradeNum, RechargeSolarNum, VehicleCount, RocketLaunchCount,
    TotalMultiplier, GemFromAstros, GemEarning, ActivateTurretCount, VehicleLevelSum, MeteorMoneyEarn,
    MeteorGemEarning
};

// What a task measures.
enum class TaskTriggerType {
    // Many names also occur in TriggerVariableTypeEnum, but not always with the same value:
    // SciencePointNum is 11 here and 12 there. Never cast one enumeration to the other.
    Population, ColonyCapacity, ResearchNum, MoneyPerSec, MoneyNum, LifetimeEarning, UpgradeTierCompletion,
    UpgradeCountOnTier, ShippingCapacity, AvgShippingCapacity, MiningOnPlanet, SciencePointNum, MineralValue,
    MeteorShot, NewPlanet, WalkingAstronautNum, VideoBoost, AvgColonyCapacity, AdvUpgradeNum, RechargeSolarNum,
    VehicleCount, RocketLaunchCount, TotalMultiplier, GemFromAstros, GemEarning, ActivateTurretCount,
    VehicleLevelSum, MeteorMoneyEarn, MeteorGemEarning
};

// Each enumeration's value names in value order, as the document writes them.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<TaskRewardType> {
    static constexpr std::array<std::string_view, 3> names = {"MONEY", "GEM", "SCIENCE_POINT"};
};

template <>
struct EnumNames<TriggerVariableValueType> {
    static constexpr std::array<std::string_view, 3> names = {"INT", "DOUBLE", "LONG"};
};

template <>
struct EnumNames<TriggerVariableTypeEnum> {
    // The size has to grow with the enumeration. Too many names do not compile, but a forgotten
    // one merely leaves an empty name at the end.
    static constexpr std::array<std::string_view, 28> names = {
        "Population", "ColonyCapacity", "ResearchNum", "MoneyPerSec", "MoneyNum", "LifetimeEarning", "TierNum",
        "ResearchAmount", "ShippingCapacity", "AvgShippingCapacity", "Amount", "PlanetIndex", "SciencePointNum",
        "MineralValue", "MeteorShot", "WalkingAstronautNum", "AvgColonyCapacity", "AdvUpgradeNum",
        "RechargeSolarNum", "VehicleCount", "RocketLaunchCount", "TotalMultiplier", "GemFromAstros", "GemEarning",
        "ActivateTurretCount", "VehicleLevelSum", "MeteorMoneyEarn", "MeteorGemEarning"};
};

template <>
struct EnumNames<TaskTriggerType> {
    static constexpr std::array<std::string_view, 29> names = {
        "Population", "ColonyCapacity", "ResearchNum", "MoneyPerSec", "MoneyNum", "LifetimeEarning",
        "UpgradeTierCompletion", "UpgradeCountOnTier", "ShippingCapacity", "AvgShippingCapacity", "MiningOnPlanet",
        "SciencePointNum", "MineralValue", "MeteorShot", "NewPlanet", "WalkingAstronautNum", "VideoBoost",
        "AvgColonyCapacity", "AdvUpgradeNum", "RechargeSolarNum", "VehicleCount", "RocketLaunchCount",
        "TotalMultiplier", "GemFromAstros", "GemEarning", "ActivateTurretCount", "VehicleLevelSum",
        "MeteorMoneyEarn", "MeteorGemEarning"};
};

// The index of the matching name becomes the value: "GEM" stands at index 1, which is
// TaskRewardType::GEM. An unknown name gives nullopt, and the document reader then refuses the
// document.
template <typename E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// Empty for a value outside the enumeration.
template <typename E>
std::string_view EnumName(E value) {
    // A negative value turns into a huge index in the unsigned cast, so the one upper bound check
    // covers both ends.
    const auto index = static_cast<std::size_t>(value);
    const auto& names = EnumNames<E>::names;
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace Ondara::Tasks::Enums
