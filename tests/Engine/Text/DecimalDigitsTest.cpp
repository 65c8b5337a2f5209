#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Text/DecimalDigits.h"

namespace {

using Engine::Text::DecimalDigits;

DecimalDigits ThroughTheDigits(double value, int significant, int decimals) {
    DecimalDigits d = DecimalDigits::FromDouble(value, significant);
    d.RoundToDecimals(decimals);
    return d;
}

void ExpectSameAsThroughTheDigits(double value, int significant, int decimals) {
    const DecimalDigits fast = DecimalDigits::RoundedToDecimals(value, significant, decimals);
    const DecimalDigits slow = ThroughTheDigits(value, significant, decimals);
    EXPECT_TRUE(fast.digits == slow.digits && fast.scale == slow.scale && fast.negative == slow.negative)
        << std::hexfloat << value << std::defaultfloat << " (" << value << ") to " << significant << " digits, " << decimals
        << " decimals: " << fast.digits << "e" << fast.scale << " where the digits give " << slow.digits << "e" << slow.scale;
}

// The shortcut from the binary value gives every amount the digits the
// digit conversion gives it: halves and near-halves in binary, values whose
// fifteenth digit makes the half, carries into a new digit, the edges of
// its reach, and the HUD's mantissas.
TEST(DecimalDigitsTest, RoundedToDecimalsMatchesTheDigitConversion) {
    std::vector<double> values = {
        0.125, 0.375, 2.675, 1.005, 1.015, 1.025, 8.345, 0.995, 9.995, 99.995, 999.995, 123.455, 999999.995, 999.9995,
        0.005, 0.0049999999999999, 0.0050000000000001, 0.5, 1.5, 2.5, 0.05, 0.45, 1.45, 0.1 + 0.2, 1.0 / 3, 2.0 / 3,
        0.12499999999999999, 1.234567890123455, 1.000000000000005, 933576026434812.5, 6150646820062045, 999999999999999.4,
        999999999999999.5, 1e15, 4503599627370495.5, 1e20, 1e300, 1e-20, 5e-324, std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(), 0.0, 1.0, 12345.678, 1.2, 0.004, 0.006,
    };
    // Each side of a half of the last place, a few steps of the binary value away.
    for (double half : {0.005, 0.015, 1.125, 2.345, 12.3405, 999.5, 0.0005, 7.77775}) {
        double below = half, above = half;
        for (int step = 0; step < 4; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 10.0 * half);
            values.push_back(below);
            values.push_back(above);
        }
    }
    // Mantissas the HUD shows, as amounts divided down by thousands.
    for (int exponent = 6; exponent <= 75; ++exponent) {
        for (double start : {1.2345678, 9.995, 5.005, 1.0}) {
            double mantissa = start * std::pow(10.0, exponent);
            while (mantissa >= 1000) mantissa /= 1000;
            values.push_back(mantissa);
        }
    }
    for (double value : values) {
        for (int significant : {15, 7, 17, 1}) {
            for (int decimals : {0, 1, 2, 3, 5, 14, 15}) {
                ExpectSameAsThroughTheDigits(value, significant, decimals);
                ExpectSameAsThroughTheDigits(-value, significant, decimals);
            }
        }
    }
}

}  // namespace
