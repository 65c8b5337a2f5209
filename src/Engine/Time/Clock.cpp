/*
 * Supplies wall-clock, local-offset and monotonic time through a replaceable source. Clock's
 * static calls go through Source(), which picks the current runtime's source or falls back to one
 * shared SystemClockSource. ManualClockSource holds its own time, which moves only through Advance
 * and its setters.
 */
#include "Engine/Time/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {

ClockSource& SystemSource() {
    // Stateless: the one instance serves every runtime.
    static SystemClockSource source;
    return source;
}

}  // namespace

DateTime SystemClockSource::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                           sinceEpoch)
                           .count();
    return DateTime(DateTime::UNIX_EPOCH_TICKS + ticks, DateTimeKind::UTC);
}

TimeSpan SystemClockSource::LocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_gmtoff is seconds east of UTC, including any daylight saving now in force; a failed
    // conversion counts as offset zero.
    if (localtime_r(&now, &local) == nullptr) return TimeSpan();
    return TimeSpan::FromTicks(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TICKS_PER_SECOND);
}

double SystemClockSource::MonotonicSeconds() {
    // Set on the first call, so the count starts near zero then, not at process start.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ManualClockSource::ManualClockSource(DateTime utcNow, TimeSpan localOffset)
    : utcNow(DateTime::SpecifyKind(utcNow, DateTimeKind::UTC)), localOffset(localOffset) {}

void ManualClockSource::Advance(TimeSpan span) {
    // Add throws when the result leaves the DateTime range, before either clock has changed.
    utcNow = utcNow.Add(span);
    if (span > TimeSpan()) monotonicSeconds += span.TotalSeconds();
}

void ManualClockSource::SetUtcNow(DateTime utc) { utcNow = DateTime::SpecifyKind(utc, DateTimeKind::UTC); }

DateTime Clock::UtcNow() { return Source().UtcNow(); }

DateTime Clock::LocalNow() {
    ClockSource& source = Source();
    const DateTime utc = source.UtcNow();
    const std::int64_t ticks = utc.Ticks() + source.LocalOffset().Ticks();
    // Near the ends of the range the offset can push the sum outside, where the constructor would
    // throw.
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS), DateTimeKind::LOCAL);
}

TimeSpan Clock::LocalOffset() { return Source().LocalOffset(); }

double Clock::MonotonicSeconds() { return Source().MonotonicSeconds(); }

ClockSource* Clock::SetSource(ClockSource* source) {
    Runtime& runtime = Runtime::Require();
    // May be null; passing it back later restores the earlier state.
    ClockSource* previous = runtime.clockSource();
    runtime.SetClockSource(source);
    return previous;
}

ClockSource& Clock::Source() {
    const Runtime* runtime = Runtime::Current();
    if (runtime != nullptr && runtime->clockSource() != nullptr) return *runtime->clockSource();
    return SystemSource();
}

}  // namespace Engine
