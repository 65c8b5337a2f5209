/*
 * Builds the localized countdown texts for live events from a time span. Both forms join numbers
 * with unit texts looked up on each call, so a language change shows in the next text built.
 */
#include "LiveOps/SpecialEvents/SpecialEventTexts.h"

#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara::SpecialEventTexts {

namespace {

// No space goes between number and unit; callers put the spaces between the parts.
std::string Unit(int value, const char* key) { return Engine::Text::Concat({std::to_string(value), LocalizationFacade::GetText(key)}); }

}  // namespace

std::string ExpiresIn(Engine::TimeSpan left) {
    return Engine::Text::Concat({LocalizationFacade::GetText("countdown_expiresin"), " ", Unit(left.Days(), "countdown_days_ab"), " ",
                                 Unit(left.Hours(), "countdown_hour_ab"), " ", Unit(left.Minutes(), "countdown_minute_ab"), " ",
                                 Unit(left.Seconds(), "countdown_second_ab")});
}

std::string Countdown(Engine::TimeSpan left) {
    // Exactly one day left still gives "1d 0h 0m"; a second later the text is "23h 59m 59s".
    if (left.Days() > 0) {
        return Engine::Text::Concat({Unit(left.Days(), "countdown_days_ab"), " ", Unit(left.Hours(), "countdown_hour_ab"), " ",
                                     Unit(left.Minutes(), "countdown_minute_ab")});
    }
    return Engine::Text::Concat({Unit(left.Hours(), "countdown_hour_ab"), " ", Unit(left.Minutes(), "countdown_minute_ab"), " ",
                                 Unit(left.Seconds(), "countdown_second_ab")});
}

}  // namespace Ondara::SpecialEventTexts
