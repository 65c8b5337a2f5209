#pragma once

#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"

namespace Engine::Text {

// "MM/dd/yyyy HH:mm:ss", the invariant general date text (12/18/2026 09:48:59).
std::string FormatInvariantDate(const DateTime& value);

// Reads invariant date text tolerantly: one- or two-digit month, day, hour,
// minute and second, a four-digit year, optional fractional seconds, or the
// date alone (midnight). The result is UNSPECIFIED. False on anything else,
// including dates that do not exist.
bool TryParseInvariantDate(std::string_view text, DateTime& result);

// ISO 8601: "2026-12-18T09:48:59Z" for UTC, the clock's local offset
// ("+02:00") for local times, no suffix for unspecified ones; fractional
// seconds only when there are any, without trailing zeros.
std::string FormatIso8601(const DateTime& value);
// The round-trip form: as above, but always seven fraction digits
// ("2026-12-18T09:30:00.0000000Z").
std::string FormatRoundTrip(const DateTime& value);

// Reads "yyyy-MM-dd", optionally followed by 'T' (or a blank) and
// "HH:mm[:ss[.fffffff]]", then an optional "Z" or offset ("+02:00", "+0200",
// "+02"). Times with "Z" or an offset come back as UTC, others as UNSPECIFIED.
bool TryParseIso8601(std::string_view text, DateTime& result);

// The stored form of a UTC time: the decimal text of its binary date value.
std::string FormatBinaryDate(const DateTime& value);
bool TryParseBinaryDate(std::string_view text, DateTime& result);

}  // namespace Engine::Text
