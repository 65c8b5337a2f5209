/*
 * Rescales numbers linearly between ranges and adds with saturation. The integer overload does its
 * sums on unsigned bits so that overflow wraps, whereas AddSaturated widens first and clamps.
 */
#include "Foundation/Utils/MathUtils.h"

#include <algorithm>
#include <limits>

namespace {

// Signed overflow is undefined but unsigned arithmetic wraps, so the integer overload computes
// through Bits and converts back with Wrap.
std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

float MathUtils::ScaleBetween(float unscaledNum, float minAllowed, float maxAllowed, float min, float max) {
    // An empty source range would divide by zero: every input maps to the low end.
    if (max == min) return minAllowed;
    const float span = maxAllowed - minAllowed;
    const float product = span * (unscaledNum - min);
    return product / (max - min) + minAllowed;
}

std::int32_t MathUtils::ScaleBetween(std::int32_t unscaledNum, std::int32_t minAllowed, std::int32_t maxAllowed,
                                     std::int32_t min, std::int32_t max) {
    const std::int32_t divisor = Wrap(Bits(max) - Bits(min));
    if (divisor == 0) return minAllowed;
    // Multiplying before dividing keeps the fraction until the end: 7 from [0, 10] onto [0, 3] is
    // 21 / 10 = 2, where 7 / 10 first would give 0.
    const std::int32_t product = Wrap((Bits(unscaledNum) - Bits(min)) * (Bits(maxAllowed) - Bits(minAllowed)));
    // The one quotient that does not fit wraps back onto itself.
    const std::int32_t quotient =
        product == std::numeric_limits<std::int32_t>::min() && divisor == -1 ? product : product / divisor;
    return Wrap(Bits(minAllowed) + Bits(quotient));
}

int MathUtils::AddSaturated(int a, int b) {
    // The sum of two ints fits in long long, so it is exact before the clamp: 2147483647 + 1 stays
    // 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
