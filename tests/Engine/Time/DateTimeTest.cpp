/*
 * Pins the date type and its span type: conversion between calendar fields and ticks, range
 * limits, arithmetic, and the packed binary form. Ticks are 100-nanosecond steps counted from the
 * start of year 1. The first tests need no clock. Those using the fixture do, because converting
 * between local and UTC takes its offset from the installed source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/DateTime.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DayOfWeek;
using Engine::TimeSpan;

TEST(DateTimeTest, CivilFieldsMatchTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The last row sits 9,999,999 ticks below the maximum because a second holds ten million. Day
    // 60 is February 29 in 2000 but March 1 in 2100, which is not a leap year.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::MONDAY, 1},
        {1970, 1, 1, 0, 0, 0, DateTime::UNIX_EPOCH_TICKS, DayOfWeek::THURSDAY, 1},
        {2000, 2, 29, 12, 0, 0, 630874224000000000, DayOfWeek::TUESDAY, 60},
        {2026, 12, 18, 9, 48, 59, 639331841390000000, DayOfWeek::FRIDAY, 352},
        {2100, 3, 1, 0, 0, 0, 662431392000000000, DayOfWeek::MONDAY, 60},
        {9999, 12, 31, 23, 59, 59, DateTime::MAX_TICKS - 9'999'999, DayOfWeek::FRIDAY, 365},
    };
    for (const auto& c : cases) {
        const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.year;
        // Built from the table's ticks rather than from t, so an error in one direction cannot
        // hide an error in the other.
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << c.year;
    }
}

TEST(DateTimeTest, EveryDayOfFourCenturiesRoundTrips) {
    // 400 years hold every leap-year rule; walk them a day at a time.
    DateTime day(1900, 1, 1);
    int expectedDay = 1, expectedMonth = 1, expectedYear = 1900;
    // 146097 days are 400 × 365 plus 97 leap days.
    for (int i = 0; i < 146097; ++i) {
        ASSERT_EQ(day.Year(), expectedYear);
        ASSERT_EQ(day.Month(), expectedMonth);
        ASSERT_EQ(day.Day(), expectedDay);
        ASSERT_EQ(DateTime(expectedYear, expectedMonth, expectedDay), day);
        day = day.AddDays(1);
        // The expected date is counted up by hand next to AddDays, so the field calculation is
        // checked against something other than itself.
        if (++expectedDay > DateTime::DaysInMonth(expectedYear, expectedMonth)) {
            expectedDay = 1;
            if (++expectedMonth > 12) {
                expectedMonth = 1;
                ++expectedYear;
            }
        }
    }
    EXPECT_EQ(day, DateTime(2300, 1, 1));
}

TEST(DateTimeTest, RejectsFieldsAndTicksOutOfRange) {
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    // A single integer argument is a tick count, not a year.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MAX_TICKS + 1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it has no February 29.
    EXPECT_FALSE(DateTime::IsValid(1900, 2, 29));
}

TEST(DateTimeTest, ArithmeticWithSpans) {
    const DateTime start(2026, 12, 31, 23, 59, 30, DateTimeKind::UTC);
    // 23:59:30 plus 45 seconds crosses into the new year, and the UTC kind must survive the
    // addition.
    const DateTime later = start.AddSeconds(45);
    EXPECT_EQ(later, DateTime(2027, 1, 1, 0, 0, 15));
    EXPECT_EQ(later.Kind(), DateTimeKind::UTC);
    EXPECT_DOUBLE_EQ((later - start).TotalSeconds(), 45);
    EXPECT_DOUBLE_EQ((start - later).TotalMinutes(), -0.75);
    EXPECT_EQ(start + TimeSpan::FromHours(24) - TimeSpan::FromDays(1), start);
    EXPECT_LT(start, later);

    // Fractions are rounded to the nearest tick, not truncated.
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -15'000);

    // Every component carries the sign of the span and is cut toward zero, so -5.678 seconds
    // splits into -5 seconds and -678 milliseconds.
    const TimeSpan span = TimeSpan::FromSeconds(-(2 * 86400 + 3 * 3600 + 4 * 60 + 5.678));
    EXPECT_EQ(span.Days(), -2);
    EXPECT_EQ(span.Hours(), -3);
    EXPECT_EQ(span.Minutes(), -4);
    EXPECT_EQ(span.Seconds(), -5);
    EXPECT_EQ(span.Milliseconds(), -678);

    // NaN is an invalid argument, while infinity and values too large for 64-bit ticks count as
    // overflow.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
}

// Adding a double of units to a date rounds it to a whole millisecond
// (halves away from zero) and scales that to ticks in integers, as the
// platform does; a product in ticks would lose the last ticks near year 9999.
TEST(DateTimeTest, AddingUnitsRoundsToWholeMillisecondsNearTheLastYear) {
    using Adder = DateTime (DateTime::*)(double) const;
    // The pointer to a member function lets one table drive the different Add methods.
    struct Case {
        const char* name;
        DateTime start;
        Adder add;
        double value;
        std::int64_t ticks;  // -1: out of range
    };
    const DateTime lastSecond(9999, 12, 31, 23, 59, 59);
    const DateTime lastDay(9999, 12, 31);
    // 0.0004 seconds is 0.4 milliseconds and rounds to nothing, while -1.5 milliseconds rounds to
    // -2, or 20,000 ticks back. 86399.9999 seconds rounds up to a full day and so passes the end
    // of year 9999. NaN is out of range here, unlike in the TimeSpan factories, which call it an
    // invalid argument.
    const Case cases[] = {
        {"every second since the first day", DateTime::MinValue, &DateTime::AddSeconds, 315537897599.0, lastSecond.Ticks()},
        {"back to the first day's tenth of a tick", DateTime::MaxValue, &DateTime::AddSeconds, -315537897599.0, 9'999'999},
        {"every millisecond", DateTime::MinValue, &DateTime::AddMilliseconds, 315537897599999.0, DateTime::MAX_TICKS - 9'999},
        {"less than half a millisecond", lastSecond, &DateTime::AddSeconds, 0.0004, lastSecond.Ticks()},
        {"a half millisecond back rounds away", lastDay, &DateTime::AddMilliseconds, -1.5, lastDay.Ticks() - 20'000},
        {"hours to the last whole millisecond", DateTime::MinValue, &DateTime::AddHours, 87649415.99, 3'155'378'975'640'000'000},
        {"rounded up past the last day", lastDay, &DateTime::AddSeconds, 86399.9999, -1},
        {"minutes past the last year", DateTime::MinValue, &DateTime::AddMinutes, 5259031199.99, -1},
        {"not a number", lastDay, &DateTime::AddSeconds, std::nan(""), -1},
    };
    for (const Case& c : cases) {
        if (c.ticks < 0) {
            EXPECT_THROW((c.start.*c.add)(c.value), std::out_of_range) << c.name;
        } else {
            EXPECT_EQ((c.start.*c.add)(c.value).Ticks(), c.ticks) << c.name;
        }
    }
}

TEST(DateTimeTest, EqualityIgnoresKind) {
    const DateTime utc(2026, 5, 1, 8, 0, 0, DateTimeKind::UTC);
    // SpecifyKind only changes the label; the ticks stay, which is why the two dates compare
    // equal.
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::LOCAL);
    EXPECT_EQ(utc, local);
    EXPECT_EQ(local.Kind(), DateTimeKind::LOCAL);
}

TEST(DateTimeTest, AddMonthsClipsTheDay) {
    // A day missing from the target month becomes that month's last day, and the time of day is
    // kept. Thirteen months before March 2024 is February 2023, so the 31st becomes the 28th.
    EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), std::out_of_range);
}

// Provides a fixed local offset of two hours ahead of UTC. The clock is declared before the
// runtime and so outlives it; the source is installed in SetUp, once both exist.
class DateTimeWithClockTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::SetSource(&clock); }

    Engine::ManualClockSource clock{DateTime(2026, 12, 18, 9, 48, 59, DateTimeKind::UTC), TimeSpan(2, 0, 0)};
    Engine::Runtime runtime;
};

TEST_F(DateTimeWithClockTest, BinaryOfUtcIsTicksPlusTwoToTheSixtySecond) {
    const DateTime utc(2026, 12, 18, 9, 48, 59, DateTimeKind::UTC);
    // Bit 62 marks UTC. An unspecified date sets no flag, so its binary value is simply its ticks.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() + (std::int64_t{1} << 62));
    EXPECT_EQ(utc.ToBinary(), 5251017859817387904);
    const DateTime back = DateTime::FromBinary(utc.ToBinary());
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::UTC);

    const DateTime unspecified(2026, 12, 18);
    EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());
    EXPECT_EQ(DateTime::FromBinary(unspecified.ToBinary()).Kind(), DateTimeKind::UNSPECIFIED);
}

TEST_F(DateTimeWithClockTest, BinaryOfLocalStoresUtcAndComesBackLocal) {
    const DateTime local(2026, 12, 18, 11, 48, 59, DateTimeKind::LOCAL);
    const std::int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);  // the top bit marks local
    // The mask removes the two flag bits. What remains is the UTC time: 11:48:59 less the two-hour
    // offset is 09:48:59.
    EXPECT_EQ(binary & 0x3FFF'FFFF'FFFF'FFFF, DateTime(2026, 12, 18, 9, 48, 59).Ticks());
    const DateTime back = DateTime::FromBinary(binary);
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), DateTimeKind::LOCAL);

    // Just after the first instant in a zone east of UTC the stored ticks wrap.
    const DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::LOCAL);
    // 01:00 less two hours is an hour before tick zero, so reading must recognise the wrapped
    // count and still return the original local time.
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);
}

TEST_F(DateTimeWithClockTest, BinaryOutOfRangeIsRejected) {
    DateTime result;
    // One tick past the maximum is refused both without a flag and with the UTC flag.
    // TryFromBinary reports this by returning false, FromBinary by throwing.
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MAX_TICKS + 1, result));
    EXPECT_FALSE(DateTime::TryFromBinary((std::int64_t{1} << 62) | (DateTime::MAX_TICKS + 1), result));
    EXPECT_THROW(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFF), std::invalid_argument);
}

TEST_F(DateTimeWithClockTest, KindConversionsUseTheClockOffset) {
    const DateTime utc(2026, 12, 18, 9, 48, 59, DateTimeKind::UTC);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2026, 12, 18, 11, 48, 59));
    EXPECT_EQ(local.Kind(), DateTimeKind::LOCAL);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::UTC);
    // A date that is already UTC is returned without a second shift.
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    // Taking the two-hour offset off the first instant would go below tick zero, so the result
    // stays at the minimum.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);  // clamped, not thrown
}

}  // namespace
