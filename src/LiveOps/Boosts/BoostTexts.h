#pragma once

#include <string>

#include "Engine/Time/DateTime.h"

namespace Ondara::Boosts::BoostTexts {

// "30 min": whole minutes of a boost's duration and the lower-case minutes word.
std::string DurationText(float seconds);
// "29:59": whole minutes left, then the two-digit seconds part.
std::string Countdown(Engine::TimeSpan left);
// "19min 59s" while running, "0s" when not.
std::string RemainingText(bool active, Engine::TimeSpan left);
// "Max 1h" for a whole hour, else "Max 1h10min".
std::string MaxText(Engine::TimeSpan cap);
// The double-earning line: the text of "boosts_doubleearnings" with its
// "xxx" replaced by the emphasised duration.
std::string DoubleEarningsText(float durationSeconds);

}  // namespace Ondara::Boosts::BoostTexts
