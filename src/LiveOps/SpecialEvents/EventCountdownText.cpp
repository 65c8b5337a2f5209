/*
 * Formats a time span as clock text and puts the days in front only when at least one whole day is
 * left, so 1 day, 2 hours, 3 minutes and 4 seconds gives "1:02:03:04".
 */
#include "LiveOps/SpecialEvents/EventCountdownText.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Text/TextUtil.h"

namespace Ondara::SpecialEvents {

std::string TwoDigits(int value) {
    char text[16];
    // The sign is written apart from the number because the width in %02d would count it: -5 would
    // come out as "-5" instead of "-05".
    std::snprintf(text, sizeof text, value < 0 ? "-%02d" : "%02d", std::abs(value));
    return text;
}

std::string CountdownText(Engine::TimeSpan left) {
    const std::string clock = Engine::Text::Concat({TwoDigits(left.Hours()), ":", TwoDigits(left.Minutes()), ":", TwoDigits(left.Seconds())});
    if (left.Days() <= 0) return clock;
    return Engine::Text::Concat({std::to_string(left.Days()), ":", clock});
}

}  // namespace Ondara::SpecialEvents
