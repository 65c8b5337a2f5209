#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

// The invariant text of a double as the key store keeps it: at most 15
// significant digits, '.' as decimal point, no grouping, and the form
// 1.5E+15 / 1E-05 when the decimal exponent is 15 or more, or below -4. An
// exact half at the sixteenth digit rounds away from zero. NaN is "NaN", the
// infinities "Infinity" and "-Infinity", negative zero "0".
std::string ToInvariantString(double value);

// The same for a float, with at most 7 significant digits (the exponent form
// from a decimal exponent of 7 on).
std::string ToInvariantSingleString(float value);

// Parses invariant number text: optional white space around, an optional
// sign, digits with an optional '.' and exponent, or the words "NaN",
// "Infinity" and "-Infinity" (any case). ',' is not accepted. Too large
// magnitudes give an infinity, too small ones zero. Leaves `result` alone
// and returns false on anything else.
bool TryParseInvariantDouble(std::string_view text, double& result);

}  // namespace Engine::Text
