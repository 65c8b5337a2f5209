/*
 * Pins the pattern-driven number formatter. A double is first reduced to fifteen significant
 * digits, then rounded to the pattern's decimals with halves away from zero, and finally padded,
 * grouped and signed. Most tests are tables of value, pattern and expected text, and the order of
 * those steps explains most of the expected results. The trimmed variant works on the finished
 * text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Text/NumberFormat.h"

namespace {

using Engine::Text::FormatNumber;
using Engine::Text::FormatNumberTrimmed;
using Engine::Text::TrimDecimalText;

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

// Large values are written in full and never switch to an exponent, so 1e20 gives twenty-one
// digits.
TEST(NumberFormatTest, RoundsHalvesAwayFromZeroAfterFifteenDigits) {
    const FormatCase cases[] = {
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {0.375, "0.00", "0.38"},
        {0.05, "0.0", "0.1"},
        // 2.675 is 2.67499999999999982... in binary: its fifteen digits end in 5.
        {2.675, "0.00", "2.68"},
        {999999.995, "0.00", "1000000.00"},
        {999.9995, "0.000", "1000.000"},
        {12345.678, "0.00", "12345.68"},
        {12345.678, "0.0", "12345.7"},
        {12345.678, "0", "12346"},
        {1.234567, "0.000", "1.235"},
        {1.2, "0.00", "1.20"},
        {0.0, "0.00", "0.00"},
        {0.004, "0.00", "0.00"},
        {0.006, "0.00", "0.01"},
        {1e20, "0", "100000000000000000000"},
        // Digits past the fifteenth are gone before the pattern rounds.
        {0.12499999999999999, "0.00", "0.13"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumberFormatTest, DiffersFromPrintfWhereTheBinaryValueSitsBelowTheHalf) {
    char printed[32];
    // The double nearest 999999.995 lies slightly below it. printf rounds that exact binary value
    // down, while the fifteen-digit form ends in a true 5 and carries up to 1000000.00.
    std::snprintf(printed, sizeof printed, "%.2f", 999999.995);
    EXPECT_STREQ(printed, "999999.99");
    EXPECT_EQ(FormatNumber(999999.995, "0.00"), "1000000.00");

    // 0.125 is exact in binary, so here only the rule for ties separates the two results.
    std::snprintf(printed, sizeof printed, "%.2f", 0.125);
    EXPECT_STREQ(printed, "0.12");  // printf ties to even
    EXPECT_EQ(FormatNumber(0.125, "0.00"), "0.13");
}

TEST(NumberFormatTest, GroupsAndPadsIntegerDigits) {
    // Each 0 before the point demands a digit: "0,0" turns 5 into 05 and "0,000" turns it into
    // 0,005. A # demands none, so "#.00" writes 0.5 without a leading zero, and "0.##" leaves out
    // decimals that are not needed.
    const FormatCase cases[] = {
        {5, "0,0", "05"},
        {0, "0,0", "00"},
        {123, "0,0", "123"},
        {999999, "0,0", "999,999"},
        {12345.678, "0,0", "12,346"},
        {1234567, "0,0", "1,234,567"},
        {5, "0,000", "0,005"},
        {1234567, "0,000", "1,234,567"},
        {1e21, "0,000", "1,000,000,000,000,000,000,000"},
        {0, "#,##0", "0"},
        {1234.5, "#,##0", "1,235"},
        {1234.567, "#,##0.00", "1,234.57"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {-1234567, "0,0", "-1,234,567"},
        {0.5, "#.00", ".50"},
        {1.5, "0.##", "1.5"},
        {2, "0.##", "2"},
        {0.125, "0.##", "0.13"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// The sign is decided from the rounded digits, not from the input: -0.001 to two decimals is 0.00,
// while -0.005 becomes -0.01.
TEST(NumberFormatTest, NegativeValuesThatRoundToZeroHaveNoSign) {
    const FormatCase cases[] = {
        {-0.001, "0.00", "0.00"},
        {-0.04, "0.0", "0.0"},
        {-0.0, "0", "0"},
        {-0.4, "0", "0"},
        {-0.0004, "#,##0.000", "0.000"},
        {-1e-300, "0", "0"},
        // Those that round away from zero keep it.
        {-0.005, "0.00", "-0.01"},
        {-0.5, "0", "-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumberFormatTest, AnExactHalfAtTheSixteenthDigitRoundsAwayFromZero) {
    // 6150646820062045 has sixteen digits, so it is rounded to fifteen even though the pattern
    // asks for no decimals; the lost place is filled with a zero, giving ...050.
    const FormatCase cases[] = {
        {933576026434812.5, "#,##0", "933,576,026,434,813"},
        {-933576026434812.5, "0", "-933576026434813"},
        {6150646820062045, "0", "6150646820062050"},
        // Just below and just above a half in binary: the exact value decides.
        {1.234567890123455, "0.00000000000000", "1.23456789012345"},
        {1.000000000000005, "0.00000000000000", "1.00000000000001"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// The pattern plays no part for these values: there is no padding, grouping or decimals.
TEST(NumberFormatTest, NonFiniteValuesUseTheirSymbols) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.00"), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0,0"), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0"), "-Infinity");
}

TEST(NumberFormatTest, RejectsPatternsItDoesNotKnow) {
    // A comma is accepted only between integer digits, so "0," and "0.0,0" fail. Percent signs,
    // sections and letters throw instead of being copied as literal text.
    for (const char* pattern : {"", "0.0.0", "0%", "0,", "x0", "0.0,0", "0;0"}) {
        EXPECT_THROW(FormatNumber(1, pattern), std::invalid_argument) << pattern;
    }
}

TEST(NumberFormatTest, TrimmedFormDropsTrailingZerosAfterRounding) {
    // Trimming follows rounding: 999.999 becomes 1000.00 and then 1000. Only zeros after the point
    // go, so 100 keeps its own, and the point goes too when no decimals remain.
    const FormatCase cases[] = {
        {1.2, "0.00", "1.2"},
        {5, "0.00", "5"},
        {1.234567, "0.00", "1.23"},
        {999.999, "0.00", "1000"},
        {100, "0.0", "100"},
        {0.001, "0.00", "0"},
        {-0.001, "0.00", "0"},
        {-1.50, "0.00", "-1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberTrimmed(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
    // Group separators are removed along with the trailing zeros.
    EXPECT_EQ(TrimDecimalText("1,234.50"), "1234.5");
    EXPECT_EQ(TrimDecimalText("Infinity"), "Infinity");
}

}  // namespace
