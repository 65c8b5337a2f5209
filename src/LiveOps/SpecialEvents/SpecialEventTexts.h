#pragma once

#include <string>

#include "Engine/Time/DateTime.h"

namespace Ondara::SpecialEventTexts {

// "Expires in 1d 1h 1m 1s": days, hours, minutes and seconds of the span,
// each number straight before its unit; negative once the end has passed.
std::string ExpiresIn(Engine::TimeSpan left);
// "1d 3h 0m" while a day or more is left, else "23h 59m 59s".
std::string Countdown(Engine::TimeSpan left);

}  // namespace Ondara::SpecialEventTexts
