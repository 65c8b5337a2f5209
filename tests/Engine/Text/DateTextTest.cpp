/*
 * Pins three text forms of a date: the invariant month/day/year form, the decimal text of its
 * binary value, and ISO 8601. The formatters return strings, while the parsers return a bool and
 * fill an output date, so the tests check the return value before the result. Ticks and kind are
 * compared separately because date equality ignores the kind. Only the ISO formatting test
 * installs a clock, since the offset written for a local date comes from it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using namespace Engine::Text;

const DateTime SAMPLE_UTC(2026, 12, 18, 9, 48, 59, DateTimeKind::UTC);

TEST(DateTextTest, InvariantTextIsMonthDayYearAnd24HourTime) {
    EXPECT_EQ(FormatInvariantDate(SAMPLE_UTC), "12/18/2026 09:48:59");
    // The year is padded to four digits, so year 5 becomes 0005.
    EXPECT_EQ(FormatInvariantDate(DateTime(5, 1, 2, 23, 0, 7)), "01/02/0005 23:00:07");
    EXPECT_EQ(FormatInvariantDate(DateTime::MinValue), "01/01/0001 00:00:00");
}

struct ParseCase {
    const char* text;
    DateTime expected;
};

TEST(DateTextTest, InvariantParseIsTolerantOfShortFields) {
    // A missing time means midnight and missing seconds mean zero. Blanks around the text are
    // skipped, and a fraction of .5 adds 500 milliseconds.
    const ParseCase cases[] = {
        {"12/18/2026 09:48:59", DateTime(2026, 12, 18, 9, 48, 59)},
        {"1/2/2026 9:05:03", DateTime(2026, 1, 2, 9, 5, 3)},
        {"  3/4/2026 7:08  ", DateTime(2026, 3, 4, 7, 8, 0)},
        {"12/18/2026", DateTime(2026, 12, 18)},
        {"02/29/2024 23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
        {"12/18/2026 09:48:59.5", DateTime(2026, 12, 18, 9, 48, 59).AddMilliseconds(500)},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(TryParseInvariantDate(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.Ticks(), c.expected.Ticks()) << c.text;
        // The invariant form carries no zone, so the parser must not claim UTC or local.
        EXPECT_EQ(parsed.Kind(), DateTimeKind::UNSPECIFIED);
    }
}

TEST(DateTextTest, InvariantParseRejectsGarbageAndImpossibleDates) {
    // The rejected shapes include two- and five-digit years, an hour without minutes, and 02/29 in
    // 2025, which is not a leap year.
    const char* cases[] = {"", "garbage", "12/18", "12-18-2026", "18.12.2026", "12/18/26", "13/01/2026",
                           "02/29/2025", "00/10/2026", "12/18/2026 24:00:00", "12/18/2026 10:60",
                           "12/18/2026 10", "12/18/2026 10:00:00 extra", "12/18/2026T10:00:00", "12/18/20266"};
    for (const char* text : cases) {
        // Starting from a real date shows whether a failed parse wrote to its output.
        DateTime parsed = SAMPLE_UTC;
        EXPECT_FALSE(TryParseInvariantDate(text, parsed)) << text;
        EXPECT_EQ(parsed.Ticks(), SAMPLE_UTC.Ticks()) << "left alone: " << text;
    }
}

TEST(DateTextTest, InvariantTextRoundTripsToTheSecond) {
    // The text stops at whole seconds, so the 250 milliseconds are dropped on the way out and
    // cannot come back.
    const DateTime value = DateTime(2031, 7, 4, 18, 3, 9).AddMilliseconds(250);
    DateTime parsed;
    ASSERT_TRUE(TryParseInvariantDate(FormatInvariantDate(value), parsed));
    EXPECT_EQ(parsed, DateTime(2031, 7, 4, 18, 3, 9));
}

TEST(DateTextTest, BinaryTextOfUtcIsTicksPlusTwoToTheSixtySecond) {
    // 639331841390000000 + 4611686018427387904 (two to the sixty-second) = 5251017859817387904.
    EXPECT_EQ(SAMPLE_UTC.Ticks(), 639331841390000000);
    EXPECT_EQ(FormatBinaryDate(SAMPLE_UTC), "5251017859817387904");

    DateTime parsed;
    ASSERT_TRUE(TryParseBinaryDate(" 5251017859817387904 ", parsed));
    EXPECT_EQ(parsed, SAMPLE_UTC);
    EXPECT_EQ(parsed.Kind(), DateTimeKind::UTC);

    // The last two numbers fit in 64 bits but hold too many ticks: one is just below the UTC flag
    // bit, the other is that bit plus one tick more than the largest date.
    for (const char* text : {"", "abc", "52510178598173879040000", "5251017859817387904x", "1.5",
                             "4611686018427387903", "7767064994427387904"}) {
        EXPECT_FALSE(TryParseBinaryDate(text, parsed)) << text;
    }
}

TEST(DateTextTest, Iso8601FormatsByKind) {
    // Declared before the runtime, so the source is destroyed after it. The runtime must exist
    // before SetSource, which throws without one.
    Engine::ManualClockSource clock(SAMPLE_UTC, TimeSpan(-3, -30, 0));
    Engine::Runtime runtime;
    Engine::Clock::SetSource(&clock);

    EXPECT_EQ(FormatIso8601(SAMPLE_UTC), "2026-12-18T09:48:59Z");
    // 1,250,000 ticks of 100 nanoseconds are 0.125 seconds; this form drops trailing zeros of the
    // fraction.
    EXPECT_EQ(FormatIso8601(SAMPLE_UTC.AddTicks(1'250'000)), "2026-12-18T09:48:59.125Z");
    EXPECT_EQ(FormatIso8601(DateTime(2026, 12, 18, 9, 48, 59)), "2026-12-18T09:48:59");
    // The local fields are written as they stand and the clock's offset is appended, not applied.
    EXPECT_EQ(FormatIso8601(DateTime(2026, 12, 18, 6, 18, 59, DateTimeKind::LOCAL)), "2026-12-18T06:18:59-03:30");

    // The round-trip form keeps all seven fraction digits.
    EXPECT_EQ(FormatRoundTrip(DateTime(2026, 12, 18, 9, 30, 0, DateTimeKind::UTC)), "2026-12-18T09:30:00.0000000Z");
    // 15,000,001 ticks are 1.5000001 seconds, which carries 09:48:59 into the next minute.
    EXPECT_EQ(FormatRoundTrip(SAMPLE_UTC.AddTicks(15'000'001)), "2026-12-18T09:49:00.5000001Z");
}

TEST(DateTextTest, Iso8601ParseTurnsOffsetsIntoUtc) {
    // The offset is subtracted: 11:48:59+02:00 and 04:18:59-0530 both give 09:48:59 UTC. Fraction
    // digits past the seventh are cut, not rounded, so .123456789 gives 1234567 ticks.
    const ParseCase cases[] = {
        {"2026-12-18T09:48:59Z", SAMPLE_UTC},
        {"2026-12-18T09:48:59.1234567Z", SAMPLE_UTC.AddTicks(1234567)},
        {"2026-12-18T09:48:59.123456789Z", SAMPLE_UTC.AddTicks(1234567)},
        {"2026-12-18T11:48:59+02:00", SAMPLE_UTC},
        {"2026-12-18T04:18:59-0530", SAMPLE_UTC},
        {"2026-12-18T10:48:59+01", SAMPLE_UTC},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(TryParseIso8601(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::UTC) << c.text;
    }

    DateTime parsed;
    // Without a zone mark nothing is shifted and the kind stays unspecified. A space may replace
    // the T, and the seconds or the whole time may be absent.
    ASSERT_TRUE(TryParseIso8601("2026-12-18 09:48", parsed));
    EXPECT_EQ(parsed, DateTime(2026, 12, 18, 9, 48, 0));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::UNSPECIFIED);
    ASSERT_TRUE(TryParseIso8601("2026-12-18", parsed));
    EXPECT_EQ(parsed, DateTime(2026, 12, 18));
}

TEST(DateTextTest, Iso8601ParseRejectsGarbage) {
    // Fields must have their full width here, unlike in the invariant form. The +15:00 case would
    // land on an ordinary UTC time, so the offset itself is refused; the +01:00 case would fall an
    // hour before the first representable instant.
    const char* cases[] = {"", "2026", "2026-12-18T", "2026-12-18T9:48:59Z", "2026-13-01T00:00:00Z",
                           "2026-12-18T09:48:59.Z", "2026-12-18T09:48:59X", "2026-12-18T09:48:59+2",
                           "2026-12-19T00:48:59+15:00",
                           "0001-01-01T00:00:00+01:00", "26-12-18", "12/18/2026 09:48:59"};
    for (const char* text : cases) {
        DateTime parsed;
        EXPECT_FALSE(TryParseIso8601(text, parsed)) << text;
    }
}

}  // namespace
