#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Time/DateTime.h"

namespace Ondara::SpecialEventTexts {

// "Expires in 1d 1h 1m 1s": days, hours, minutes and seconds of the span,
// each number straight before its unit; negative once the end has passed.
std::string ExpiresIn(Engine::TimeSpan left);
// "1d 3h 0m" while a day or more is left, else "23h 59m 59s".
std::string Countdown(Engine::TimeSpan left);

// The store's price text of a product, filled by the purchases' owner;
// none while it has no such product (per runtime).
void SetPriceSource(std::function<std::optional<std::string>(const std::string& storeKey)> source);
std::optional<std::string> PriceText(const std::string& storeKey);

}  // namespace Ondara::SpecialEventTexts
