#pragma once

#include <cstdint>

// Linear rescaling of a number from [min, max] onto [minAllowed, maxAllowed], unclamped.
class MathUtils {
public:
    // In single precision. max equal to min gives minAllowed.
    static float ScaleBetween(float unscaledNum, float minAllowed, float maxAllowed, float min, float max);
    // 32-bit wrapping arithmetic, division truncated toward zero. max equal to min gives minAllowed.
    static std::int32_t ScaleBetween(std::int32_t unscaledNum, std::int32_t minAllowed, std::int32_t maxAllowed,
                                     std::int32_t min, std::int32_t max);
    // a + b held to the int range: stored counters are outside input and must not wrap.
    static int AddSaturated(int a, int b);
};
