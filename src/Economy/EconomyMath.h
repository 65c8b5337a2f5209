#pragma once

#include <cmath>
#include <limits>
#include <string>

namespace Ondara::EconomyMath {

// Truncation toward zero that stays defined for any double: NaN gives 0 and
// values beyond the int range give its ends.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Rounding to the nearest whole number with halves to even, in single precision.
inline float RoundHalfEven(float value) { return std::nearbyint(value); }

// The same, as an int (see TruncateToInt for the range).
inline int RoundHalfEvenToInt(float value) { return TruncateToInt(static_cast<double>(std::nearbyint(value))); }

// A power in single precision: both operands as floats, the result narrowed.
inline float FloatPow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// The shortest text that reads back as the same float ("1.5", "10", "0.1").
std::string FloatText(float value);
// The invariant general text of a double (at most 15 significant digits).
std::string DoubleText(double value);

}  // namespace Ondara::EconomyMath
