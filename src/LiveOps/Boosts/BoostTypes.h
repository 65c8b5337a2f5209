#pragma once

namespace Ondara::Boosts::BoostTypes {

// The effect of each boost type on the economy, reached through the effect
// table of BoostTypeExtensions.
struct Income {
    static void ActivateBoost(float multiplier);
    static void DisableBoost();
};
struct CloningRate {
    static void ActivateBoost(float multiplier);
    static void DisableBoost();
};
struct MultiplyBoosts {
    static void ActivateBoost(float multiplier);
    static void DisableBoost();
};
struct MultiplyGemsAboveAstronaut {
    static void ActivateBoost(float multiplier);
    static void DisableBoost();
};
// Pays the colony value times the factor.
struct MultiplyColonyValue {
    static void ActivateBoost(float multiplier);
    static void DisableBoost() {}
};
// Pays the factor in hours of the current income.
struct HoursWorthInstantCoin {
    static void ActivateBoost(float multiplier);
    static void DisableBoost() {}
};

}  // namespace Ondara::Boosts::BoostTypes
