/*
 * Pins the conversion of doubles to culture-free text with at most fifteen significant digits, and
 * the parse back. The first tests take each direction alone through tables, and the last chains
 * the two. The parser reports failure by returning false and leaves its output alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Engine/Text/InvariantNumber.h"

namespace {

using Engine::Text::ToInvariantString;
using Engine::Text::TryParseInvariantDouble;

constexpr double INF = std::numeric_limits<double>::infinity();

// A value and its text, read from left to right by the writing test and from right to left by the
// parsing test.
struct TextCase {
    double value;
    const char* text;
};

TEST(InvariantNumberTest, WritesFifteenSignificantDigitsInGeneralForm) {
    // Plain notation covers 0.0001 up to fifteen integer digits. Outside that range an exponent of
    // at least two digits appears, as in 1E-05 and 1E+15. Negative zero loses its sign.
    const TextCase cases[] = {
        {12.5, "12.5"},
        {-12.5, "-12.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e15, "1E+15"},
        {1.23456789012345678e17, "1.23456789012346E+17"},
        {1.234567890123456789e19, "1.23456789012346E+19"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {-1.5e300, "-1.5E+300"},
        {123456789012345.0, "123456789012345"},
        // Rounding to fifteen digits can carry into a new exponent.
        {999999999999999.9, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // An exact half at the sixteenth digit goes away from zero, not to the even neighbour.
        {6150646820062045.0, "6.15064682006205E+15"},
        {-6150646820062045.0, "-6.15064682006205E+15"},
        {0x1p-22, "2.38418579101563E-07"},
        // Near halves round to the nearer side.
        {1.234567890123455, "1.23456789012345"},
        {1.000000000000005, "1.00000000000001"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToInvariantString(c.value), c.text) << c.text;
}

TEST(InvariantNumberTest, ParsesInvariantText) {
    // Numbers beyond the range of a double still parse: 1e400 becomes infinity with the sign kept,
    // and 1e-400 becomes zero.
    const TextCase cases[] = {
        {12.5, "12.5"},
        {12.5, "  +12.5\t\n"},
        {-0.25, "-.25"},
        {5.0, "5."},
        {1e15, "1E+15"},
        {1.23456789012346e19, "1.23456789012346E+19"},
        {1e-5, "1e-05"},
        {INF, "Infinity"},
        {-INF, "-Infinity"},
        {INF, "1e400"},
        {-INF, "-123456789e999999999999"},
        {0.0, "1e-400"},
        {0.0, "0.000000001e-400"},
    };
    for (const auto& c : cases) {
        // A start value that no case expects shows that the parser really wrote its result, zeros
        // included.
        double parsed = 42;
        ASSERT_TRUE(TryParseInvariantDouble(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.value) << c.text;
    }
    double nan = 0;
    ASSERT_TRUE(TryParseInvariantDouble("NaN", nan));
    // NaN compares unequal even to itself, so it cannot sit in the table above.
    EXPECT_TRUE(std::isnan(nan));
}

// C's strtod accepts inf, nan(1) and 0x10, and stops quietly at the tail of 12abc; this parser
// must refuse all four.
TEST(InvariantNumberTest, RejectsTextThatIsNotAnInvariantNumber) {
    // ',' is the caller's business: the key store replaces it before parsing.
    const char* cases[] = {"", "   ", "1,5", "1 000", "abc", "12abc", "--1", "+-1", "inf", "nan(1)",
                           "0x10", ".", "1e", "e5", "1.2.3", "Infinityx"};
    for (const char* text : cases) {
        double parsed = 42;
        EXPECT_FALSE(TryParseInvariantDouble(text, parsed)) << text;
        EXPECT_EQ(parsed, 42) << "left alone on failure: " << text;
    }
}

TEST(InvariantNumberTest, TextReadsBackAsTheValueToFifteenDigits) {
    const double values[] = {12.5, 1e15, 0.00001, -3.25e-7, 6.02214076e23, 1e-300};
    for (double value : values) {
        double parsed = 0;
        ASSERT_TRUE(TryParseInvariantDouble(ToInvariantString(value), parsed));
        // The texts are compared because digits past the fifteenth are lost and the parsed double
        // may differ slightly from the original.
        EXPECT_EQ(ToInvariantString(parsed), ToInvariantString(value));
        // Rounding to fifteen digits moves a value by at most 5e-15 of its size, which fits inside
        // this tolerance.
        EXPECT_NEAR(parsed, value, std::fabs(value) * 1e-14);
    }
}

}  // namespace
