#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

// A length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND) {}

    // Rounded to the nearest tick; NaN throws std::invalid_argument, a span
    // beyond the 64-bit tick range std::overflow_error.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks; }
    // Whole-unit components, truncated toward zero, with the sign of the span.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks + b.ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks - b.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks = 0;
};

enum class DateTimeKind { UNSPECIFIED = 0, UTC = 1, LOCAL = 2 };

enum class DayOfWeek { SUNDAY = 0, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

// A point in time of the proleptic Gregorian calendar: 100-nanosecond ticks
// since 0001-01-01 00:00:00 and whether it is UTC, local or unspecified.
// Comparison and difference look at the ticks only, whatever the kind.
// Out-of-range results throw std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // The ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::UNSPECIFIED)
        : ticks(ticks), kind(kind) {
        if (ticks < 0 || ticks > MAX_TICKS) ThrowTicksOutOfRange();
    }
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::UNSPECIFIED);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::UNSPECIFIED);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Whether the fields name a real date and time (year 1 to 9999).
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_SECOND % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TICKS_PER_DAY, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t value) const { return Add(TimeSpan(value)); }
    // Rounded to a whole millisecond, halves away from zero, as the platform
    // does (a span keeps its ticks); NaN and results beyond the range throw
    // std::out_of_range.
    DateTime AddMilliseconds(double value) const { return AddUnits(value, 1); }
    DateTime AddSeconds(double value) const { return AddUnits(value, 1'000); }
    DateTime AddMinutes(double value) const { return AddUnits(value, 60'000); }
    DateTime AddHours(double value) const { return AddUnits(value, 3'600'000); }
    DateTime AddDays(double value) const { return AddUnits(value, 86'400'000); }
    // Calendar months; the day is clipped to the end of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Kind conversions with the clock's current local offset (Clock::LocalOffset).
    // An unspecified time counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit binary date: UTC ticks | 1 << 62; unspecified the bare ticks;
    // local the UTC ticks with the top bit set (offset folded in, as the platform does).
    std::int64_t ToBinary() const;
    // The inverse of ToBinary; a value whose ticks are out of range throws std::invalid_argument.
    static DateTime FromBinary(std::int64_t data);
    static bool TryFromBinary(std::int64_t data, DateTime& result);

    friend DateTime operator+(DateTime t, TimeSpan span) { return t.Add(span); }
    friend DateTime operator-(DateTime t, TimeSpan span) { return t.Add(-span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

private:
    [[noreturn]] static void ThrowTicksOutOfRange();
    DateTime AddUnits(double value, double millisecondsPerUnit) const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::UNSPECIFIED;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MAX_TICKS};

}  // namespace Engine
