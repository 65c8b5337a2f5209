#pragma once

#include <vector>

#include "Engine/Core/Vector2.h"

// The wheel's numbers, apart from its objects.
namespace Ondara::WheelOfFortune::WheelMath {

inline constexpr int MIN_SLICE_NUM = 2;
inline constexpr int MAX_SLICE_NUM = 12;

// 360 / slices in whole degrees (51 for 7); 0 for no slice.
int SliceAngle(int sliceCount);
// A slice's root for that many slices: 144 x 213 for 2 down to 81 x 146 for 12.
Engine::Vector2 SliceSize(int sliceCount);
// A remote chance as a weight: negative or not finite counts as 0.
double SafeChance(double chance);
// A remote amount paid or granted: negative or not finite pays nothing.
double SafeAmount(double amount);
// A remote count as whole spins: truncated, never negative, at most a million.
int WholeSpins(double amount);
// The spins a won spin slice adds: rounded to the nearest, halves to even.
int SpinsWon(double spinAmount);
// The first index whose cumulative weight is at least r; 0 when none is.
int PickIndex(const std::vector<double>& cumulativeWeights, double r);
// Where the turn onto a slice at angle ends: that angle less whole turns,
// 720 degrees for every second of the spin less one turn.
float TargetZ(float sliceAngleOfIndex, float spinSeconds);

}  // namespace Ondara::WheelOfFortune::WheelMath
