#pragma once

#include "Engine/Time/DateTime.h"

namespace Engine {

// Where the wall clock and the monotonic clock are read from.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // The current UTC time (kind UTC).
    virtual DateTime UtcNow() = 0;
    // Local time minus UTC, now.
    virtual TimeSpan LocalOffset() = 0;
    // Seconds from an arbitrary start; never goes back.
    virtual double MonotonicSeconds() = 0;
};

// The device's clocks: the system clock, the process's local zone and a steady clock.
class SystemClockSource : public ClockSource {
public:
    DateTime UtcNow() override;
    TimeSpan LocalOffset() override;
    double MonotonicSeconds() override;
};

// A clock that only moves when told to, for tests: the device clock can be
// set forward or back and the local offset changed at will.
class ManualClockSource : public ClockSource {
public:
    explicit ManualClockSource(DateTime utcNow = DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::UTC),
                               TimeSpan localOffset = TimeSpan());

    DateTime UtcNow() override { return utcNow; }
    TimeSpan LocalOffset() override { return localOffset; }
    double MonotonicSeconds() override { return monotonicSeconds; }

    // Time passing: the wall clock moves by `span`; the monotonic clock too when `span` is positive.
    void Advance(TimeSpan span);
    // The device clock set to another time; the monotonic clock does not move.
    void SetUtcNow(DateTime utc);
    void SetLocalOffset(TimeSpan offset) { localOffset = offset; }

private:
    DateTime utcNow;
    TimeSpan localOffset;
    double monotonicSeconds = 0;
};

// The wall clock every feature reads. The source is the current runtime's
// clock slot (Runtime::SetClockSource); without a runtime or with an empty
// slot it is the system clock.
class Clock {
public:
    static DateTime UtcNow();
    // Local time (kind LOCAL): UtcNow plus LocalOffset.
    static DateTime LocalNow();
    static TimeSpan LocalOffset();
    static double MonotonicSeconds();

    // Installs a source in the current runtime (null: the system clock) and
    // returns the one replaced. The runtime does not own it. Throws
    // std::logic_error when there is no runtime.
    static ClockSource* SetSource(ClockSource* source);
    static ClockSource& Source();
};

}  // namespace Engine
