/*
 * Maps a boost type to the functions that start and end its effect, and derives text keys from
 * boost names. Two tables, one for each direction, are built on first use from the effect structs
 * in BoostTypes; ActivateBoost and DisableBoost look the type up and call the entry. A new boost
 * type needs an entry in both tables.
 */
#include "LiveOps/Boosts/BoostTypeExtensions.h"

#include "Engine/Text/TextUtil.h"
#include "LiveOps/Boosts/BoostTypes.h"

namespace Ondara::Boosts::Extensions {

namespace {

// The effect is a template argument, so the lambda captures nothing. The const key matches the
// map's value type, which lets the result stand in the initializer list.
template <typename Effect>
std::pair<const BoostType, std::function<void(float)>> Starts(BoostType type) {
    return {type, [](float multiplier) { Effect::ActivateBoost(multiplier); }};
}
template <typename Effect>
std::pair<const BoostType, std::function<void()>> Ends(BoostType type) {
    return {type, [] { Effect::DisableBoost(); }};
}

}  // namespace

const std::unordered_map<BoostType, std::function<void(float)>>& BoostTypeExtensions::ActivateBoostMethods() {
    using namespace BoostTypes;
    // A function-local static is built once, on the first call, so there is no dependence on the
    // start-up order of other files.
    static const std::unordered_map<BoostType, std::function<void(float)>> methods = {
        Starts<Income>(BoostType::Income),
        Starts<CloningRate>(BoostType::CloningRate),
        Starts<MultiplyBoosts>(BoostType::MultiplyBoosts),
        Starts<MultiplyGemsAboveAstronaut>(BoostType::MultiplyGemsAboveAstronaut),
        Starts<MultiplyColonyValue>(BoostType::MultiplyColonyValue),
        Starts<HoursWorthInstantCoin>(BoostType::HoursWorthInstantCoin),
    };
    return methods;
}

const std::unordered_map<BoostType, std::function<void()>>& BoostTypeExtensions::DisableBoostMethods() {
    using namespace BoostTypes;
    // The instant types are listed although their DisableBoost is empty; without an entry, ending
    // one would throw.
    static const std::unordered_map<BoostType, std::function<void()>> methods = {
        Ends<Income>(BoostType::Income),
        Ends<CloningRate>(BoostType::CloningRate),
        Ends<MultiplyBoosts>(BoostType::MultiplyBoosts),
        Ends<MultiplyGemsAboveAstronaut>(BoostType::MultiplyGemsAboveAstronaut),
        Ends<MultiplyColonyValue>(BoostType::MultiplyColonyValue),
        Ends<HoursWorthInstantCoin>(BoostType::HoursWorthInstantCoin),
    };
    return methods;
}

void BoostTypeExtensions::ActivateBoost(BoostType boostType, float multiplier) {
    // at throws std::out_of_range for a type without an entry, where operator[] could not be used
    // on a const map.
    ActivateBoostMethods().at(boostType)(multiplier);
}

void BoostTypeExtensions::DisableBoost(BoostType boostType) { DisableBoostMethods().at(boostType)(); }

std::string BoostTypeExtensions::GetLocalizationKey(const Boost& boost) {
    std::string key = boost.Name;
    // "Clon-O-Mat" becomes "clon_o_mat".
    for (char& c : key) c = (c == '-' || c == ' ') ? '_' : Engine::Text::AsciiLower(c);
    return key;
}

}  // namespace Ondara::Boosts::Extensions
