#include "Engine/Time/DateTimeOffset.h"

#include <cstdio>

#include "Engine/Text/DateText.h"

namespace Engine {

std::string DateTimeOffset::ToIso8601() const {
    std::string text = Text::FormatIso8601(DateTime::SpecifyKind(clockTime, DateTimeKind::UNSPECIFIED));
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TICKS_PER_MINUTE;
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%c%02d:%02d", minutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                  static_cast<int>(magnitude % 60));
    return text + suffix;
}

std::optional<DateTimeOffset> DateTimeOffset::ParseIso8601(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const auto timeStart = text.find_first_of("T ");
    if (timeStart == std::string_view::npos) return std::nullopt;
    // The suffix begins at the last 'Z', '+' or '-' after the time's start.
    std::string_view clock = text;
    std::string_view suffix;
    const auto mark = text.find_last_of("Z+-");
    if (mark != std::string_view::npos && mark > timeStart) {
        clock = text.substr(0, mark);
        suffix = text.substr(mark);
    }
    DateTime parsed;
    if (!Text::TryParseIso8601(clock, parsed) || parsed.Kind() != DateTimeKind::UNSPECIFIED) return std::nullopt;
    std::int64_t offsetTicks = 0;
    if (!suffix.empty() && suffix != "Z") {
        // Reuse the platform parser for the offset's forms: the same clock at
        // the offset, compared with it at UTC.
        DateTime utc;
        if (!Text::TryParseIso8601(std::string(clock) + std::string(suffix), utc)) return std::nullopt;
        offsetTicks = parsed.Ticks() - utc.Ticks();
    }
    return DateTimeOffset{parsed, TimeSpan(offsetTicks)};
}

}  // namespace Engine
