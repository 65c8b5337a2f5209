#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

// Custom numeric formatting of a double as the platform library does it, with
// invariant symbols ('.' decimal point, ',' group separator). The value is
// first taken to 15 significant digits (an exact half away from zero), then
// rounded to the pattern's decimals with halves away from zero on those
// digits, so 0.125 gives "0.13" with "0.00" and 2.675 gives "2.68", where
// printf gives 0.12 and 2.67.
//
// Patterns: digit placeholders '0' (always shown) and '#' (shown when
// significant), one optional '.', and ',' between integer placeholders for
// grouping by threes: "0", "0.0", "0.00", "0.000", "0,0", "0,000", "#,##0",
// "#,##0.00", "0.##". Anything else throws std::invalid_argument.
//
// A negative value that rounds to zero is written without a sign (-0.001
// gives "0.00", -0.0 gives "0"). NaN gives "NaN", the infinities "Infinity"
// and "-Infinity".
std::string FormatNumber(double value, std::string_view pattern);

// FormatNumber, then the text read as a decimal number and written back in
// its general form: no trailing fractional zeros, no grouping, no "-0"
// (1.20 -> "1.2", 5.00 -> "5", 1,234.50 -> "1234.5").
std::string FormatNumberTrimmed(double value, std::string_view pattern);

// The general-form rewrite of a plain number text used by FormatNumberTrimmed.
// Texts that are not plain numbers ("NaN", "Infinity") come back unchanged.
std::string TrimDecimalText(std::string_view text);

}  // namespace Engine::Text
