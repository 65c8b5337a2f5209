/*
 * Pure calculations for the wheel: slice geometry, cleaning of remotely set numbers, the weighted
 * pick and the final angle of a spin.
 */
#include "LiveOps/Wheel/WheelMath.h"

#include <algorithm>
#include <cmath>

namespace Ondara::WheelOfFortune::WheelMath {

int SliceAngle(int sliceCount) { return sliceCount > 0 ? 360 / sliceCount : 0; }

Engine::Vector2 SliceSize(int sliceCount) {
    // For 7 slices t is 0.5, halfway between the two sizes: 112.5 x 179.5.
    const int n = std::clamp(sliceCount, MIN_SLICE_NUM, MAX_SLICE_NUM);
    const float t = 1 - static_cast<float>(n - 2) / 10;
    return {81 + (144 - 81) * t, 146 + (213 - 146) * t};
}

double SafeChance(double chance) { return std::isfinite(chance) && chance > 0 ? chance : 0; }

double SafeAmount(double amount) { return std::isfinite(amount) && amount > 0 ? amount : 0; }

int WholeSpins(double amount) {
    constexpr double MOST = 1'000'000;
    // Capped before the cast, because converting a double beyond the range of int is undefined.
    return static_cast<int>(std::min(SafeAmount(amount), MOST));
}

int SpinsWon(double spinAmount) {
    constexpr double MOST = 1'000'000;
    return static_cast<int>(std::nearbyint(std::min(SafeAmount(spinAmount), MOST)));
}

int PickIndex(const std::vector<double>& cumulativeWeights, double r) {
    for (std::size_t i = 0; i < cumulativeWeights.size(); ++i) {
        if (cumulativeWeights[i] >= r) return static_cast<int>(i);
    }
    return 0;
}

// For a slice at 90 degrees and a 5-second spin: 90 - 360 * 9 = -3150.
float TargetZ(float sliceAngleOfIndex, float spinSeconds) { return sliceAngleOfIndex - 360 * (2 * spinSeconds - 1); }

}  // namespace Ondara::WheelOfFortune::WheelMath
