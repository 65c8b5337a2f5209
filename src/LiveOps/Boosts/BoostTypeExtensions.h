#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "LiveOps/Boosts/Boost.h"

namespace Ondara::Boosts::Extensions {

// The effect table: each boost type's start and end effect.
struct BoostTypeExtensions {
    static const std::unordered_map<BoostType, std::function<void(float)>>& ActivateBoostMethods();
    static const std::unordered_map<BoostType, std::function<void()>>& DisableBoostMethods();

    static void ActivateBoost(BoostType boostType, float multiplier);
    static void DisableBoost(BoostType boostType);
    // The name with "-" and " " as "_", lower case: the key of its texts.
    static std::string GetLocalizationKey(const Boost& boost);
};

}  // namespace Ondara::Boosts::Extensions
