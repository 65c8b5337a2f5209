/*
 * Implements calendar arithmetic, kind conversion and the 64-bit binary form on top of a single
 * tick count. Calendar fields are turned into a day number by DaysFromCivil and recovered by
 * CivilFromDays; the time of day is the remainder within a day. Arithmetic throws when a result
 * leaves the range, while ToUniversalTime and ToLocalTime clamp to it. Conversions that involve
 * local time ask Clock for the offset at the moment of the call.
 */
#include "Engine/Time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Time/Clock.h"

namespace Engine {

namespace {

// The low 62 bits hold the ticks and the top two the kind. MAX_TICKS is below 2^62, so valid ticks
// never reach the flag bits.
constexpr std::int64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::int64_t TICKS_CEILING = 0x4000'0000'0000'0000;
constexpr std::uint64_t UTC_FLAG = 0x4000'0000'0000'0000;
constexpr std::uint64_t LOCAL_FLAG = 0x8000'0000'0000'0000;

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days from 0001-01-01 in the proleptic Gregorian calendar, counted from March
// so that the leap day falls at the end of the counted year.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as the last months of the previous year.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;  // y >= 0 for every valid date
    const int yearOfEra = y - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m, with March as 0: April gives 31, May
    // 61. For 0001-01-01, y is 0 and m is 10, so dayOfYear is 306 and the final subtraction makes
    // it day 0.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days lie between 0000-03-01, where the count starts, and 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

CivilDate CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146097;
    const int dayOfEra = static_cast<int>(z - era * 146097);
    // Takes out the leap days so that each year is 365 long. On the era's last day, 146096, this
    // is 146096 - 100 + 4 - 1 = 145999, which gives year 399; without the last term it would give
    // 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverse of the month formula in DaysFromCivil: day 30 gives 0 (March), day 31 gives 1
    // (April).
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

std::int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second) {
    if (!DateTime::IsValid(year, month, day, hour, minute, second)) {
        throw std::out_of_range("Year, month, day, hour, minute or second out of range");
    }
    return DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
           minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND;
}

TimeSpan Interval(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan value is NaN");
    // The range is tested while still a double, because casting a value that does not fit into 64
    // bits is undefined.
    const double ticks = std::round(value * ticksPerUnit);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks >= -9223372036854775808.0 && ticks < 9223372036854775808.0)) {
        throw std::overflow_error("TimeSpan too long");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS); }

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, TICKS_PER_DAY); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, TICKS_PER_MILLISECOND); }

// Not constexpr, so an out-of-range DateTime in a constant expression fails to compile instead of
// throwing.
void DateTime::ThrowTicksOutOfRange() { throw std::out_of_range("Ticks out of the DateTime range"); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(TicksFromParts(year, month, day, 0, 0, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksFromParts(year, month, day, hour, minute, second), kind) {}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month out of range");
    return (month == 2 && IsLeapYear(year)) ? 29 : DAYS[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth is called, which would throw for a bad one instead of
    // returning false.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::Year() const { return CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY).year; }
int DateTime::Month() const { return CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY).month; }
int DateTime::Day() const { return CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY).day; }

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks / TimeSpan::TICKS_PER_DAY;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

// Day 0 gives 1, Monday; 1970-01-01 is day 719162 and gives 4, Thursday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    // Compares against the room left on either side, since ticks + delta could overflow for a very
    // long span.
    if (delta > MAX_TICKS - ticks || delta < -ticks) throw std::out_of_range("DateTime arithmetic out of range");
    return DateTime(ticks + delta, kind);
}

DateTime DateTime::AddUnits(double value, double millisecondsPerUnit) const {
    // Whole milliseconds, scaled to ticks in integers: a product in ticks
    // would be a double too coarse for the last ticks near year 9999.
    static constexpr double MAX_MILLISECONDS = static_cast<double>((MAX_TICKS + 1) / TimeSpan::TICKS_PER_MILLISECOND);
    // Adding half and truncating rounds halves away from zero: -2.5 ms becomes -3. NaN passes
    // through and fails the next test.
    const double milliseconds = std::trunc(value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5));
    // A coarse bound that keeps the cast and the scaling to ticks within 64 bits; Add makes the
    // exact range check.
    if (!(milliseconds > -MAX_MILLISECONDS && milliseconds < MAX_MILLISECONDS)) {
        throw std::out_of_range("DateTime arithmetic out of range");
    }
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TICKS_PER_MILLISECOND);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("Months out of range");
    const CivilDate date = CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY);
    // Months counted from year 0 with January as 0. 2024-01-31 plus one month gives 24289, so year
    // 2024 and month 2, and the day is clipped to 29.
    const int monthIndex = date.year * 12 + (date.month - 1) + months;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    // An index below 12 means a year before 1. Tested before DaysInMonth, as a negative index can
    // yield a month below 1.
    if (monthIndex < 12 || year > 9999) throw std::out_of_range("DateTime arithmetic out of range");
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + TimeOfDay().Ticks(), kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::UTC) return *this;
    return DateTime(ClampTicks(ticks - Clock::LocalOffset().Ticks()), DateTimeKind::UTC);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::LOCAL) return *this;
    return DateTime(ClampTicks(ticks + Clock::LocalOffset().Ticks()), DateTimeKind::LOCAL);
}

std::int64_t DateTime::ToBinary() const {
    switch (kind) {
        case DateTimeKind::UTC:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | UTC_FLAG);
        case DateTimeKind::LOCAL: {
            // At +02:00, 0001-01-01 01:00 is one hour before tick 0, so it is stored as 2^62 less
            // one hour of ticks.
            std::int64_t stored = ticks - Clock::LocalOffset().Ticks();
            // A local time just after 0001-01-01 in a zone east of UTC wraps below the ceiling.
            if (stored < 0) stored += TICKS_CEILING;
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LOCAL_FLAG);
        }
        case DateTimeKind::UNSPECIFIED:
            break;
    }
    return ticks;
}

bool DateTime::TryFromBinary(std::int64_t data, DateTime& result) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = data & TICKS_MASK;
    DateTimeKind kind = DateTimeKind::UNSPECIFIED;
    if (bits & LOCAL_FLAG) {
        // Undoes the wrap made by ToBinary. Real ticks end far below the last day under the
        // ceiling, so the two cannot be confused.
        if (ticks > TICKS_CEILING - TimeSpan::TICKS_PER_DAY) ticks -= TICKS_CEILING;
        // Uses the offset at reading time, so if it has changed since ToBinary the clock time
        // shifts while the instant stays.
        ticks += Clock::LocalOffset().Ticks();
        kind = DateTimeKind::LOCAL;
    } else if (bits & UTC_FLAG) {
        kind = DateTimeKind::UTC;
    }
    // Tested after the offset is applied, so the constructor cannot throw; on failure result is
    // left untouched.
    if (ticks < 0 || ticks > MAX_TICKS) return false;
    result = DateTime(ticks, kind);
    return true;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    DateTime result;
    if (!TryFromBinary(data, result)) throw std::invalid_argument("Binary date value out of range");
    return result;
}

}  // namespace Engine
