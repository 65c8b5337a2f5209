#pragma once

#include <string>

#include "Engine/Time/DateTime.h"

namespace Ondara::SpecialEvents {

// A number with at least two digits, its sign first ("05", "-05", "123").
std::string TwoDigits(int value);
// The time left as the seasonal badges show it: "hh:mm:ss" within a day,
// "d:hh:mm:ss" beyond; negative once the end has passed.
std::string CountdownText(Engine::TimeSpan left);

}  // namespace Ondara::SpecialEvents
