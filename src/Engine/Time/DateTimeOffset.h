#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"

namespace Engine {

// A clock time together with its offset from UTC, as ISO 8601 texts carry it.
// Two values are equal when they name the same instant.
struct DateTimeOffset {
    DateTime clockTime;  // the local clock time at the offset (kind UNSPECIFIED)
    TimeSpan offset;

    // The same instant as UTC.
    DateTime UtcDateTime() const { return DateTime(clockTime.Ticks() - offset.Ticks(), DateTimeKind::UTC); }

    // "2026-12-18T09:48:59.5+02:00": fractions only when there are any, the
    // offset always (also "+00:00").
    std::string ToIso8601() const;
    // "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" then "Z" or an offset ("+02:00",
    // "+0200", "+02"); without a suffix the offset is zero.
    static std::optional<DateTimeOffset> ParseIso8601(std::string_view text);

    friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) { return a.UtcDateTime() == b.UtcDateTime(); }
};

}  // namespace Engine
