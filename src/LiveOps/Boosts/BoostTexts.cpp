/*
 * Formats boost durations, countdowns and caps as display text, joining numbers with localized
 * unit words. Minutes go through one helper that rounds down, so a part of a minute does not show
 * as a whole one.
 */
#include "LiveOps/Boosts/BoostTexts.h"

#include <cmath>

#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara::Boosts::BoostTexts {

namespace {

// Changes ASCII letters; bytes of other scripts in a localized word are left to AsciiLower's rule.
std::string Lower(std::string text) {
    for (char& c : text) c = Engine::Text::AsciiLower(c);
    return text;
}

std::string Text(const char* key) { return LocalizationFacade::GetText(key); }

std::string WholeMinutes(double totalMinutes) {
    // Rounds down: 90 seconds arrive as 1.5 minutes and give "1".
    return std::to_string(static_cast<long long>(std::floor(totalMinutes)));
}

std::string TwoDigits(int value) { return Engine::Text::Concat({value < 10 ? "0" : "", std::to_string(value)}); }

}  // namespace

std::string DurationText(float seconds) {
    return Engine::Text::Concat({WholeMinutes(static_cast<double>(seconds) / 60), " ", Lower(Text("time_min"))});
}

// Total minutes carry the hours, as the format has no hour part: 1 h 5 min 7 s reads "65:07".
std::string Countdown(Engine::TimeSpan left) { return Engine::Text::Concat({WholeMinutes(left.TotalMinutes()), ":", TwoDigits(left.Seconds())}); }

std::string RemainingText(bool active, Engine::TimeSpan left) {
    // The time left is ignored for a boost that is not running.
    if (!active) return Engine::Text::Concat({"0", Text("countdown_second_ab")});
    return Engine::Text::Concat({WholeMinutes(left.TotalMinutes()), Text("countdown_minute_ab"), " ",
                                 std::to_string(left.Seconds()), Text("countdown_second_ab")});
}

std::string MaxText(Engine::TimeSpan cap) {
    const std::string hours = Engine::Text::Concat({Text("max"), " ", std::to_string(cap.Hours()), Text("countdown_hour_ab")});
    // A cap of 60 minutes stops here with hours alone; 70 minutes goes on to add the remaining 10.
    if (cap.Minutes() == 0) return hours;
    return Engine::Text::Concat({hours, std::to_string(cap.Minutes()), Text("countdown_minute_ab")});
}

std::string DoubleEarningsText(float durationSeconds) {
    // Rich-text tags travel inside the replacement, so the translated sentence needs just its
    // placeholder.
    const std::string emphasised = "<color=#FBB600><font-weight=900><size=32>" + WholeMinutes(static_cast<double>(durationSeconds) / 60) +
                                   " " + Lower(Text("time_min")) + "</font-weight></size></color>";
    return LocalizationFacade::ReplacePlaceholder(Text("boosts_doubleearnings"), emphasised);
}

}  // namespace Ondara::Boosts::BoostTexts
