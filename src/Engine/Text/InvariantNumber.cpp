/*
 * Converts floating-point numbers to locale-independent text and back. Writing handles NaN and the
 * infinities first, then has DecimalDigits round the value, and the exponent left after rounding
 * picks the fixed or the scientific layout. Reading strips white space and one sign, matches the
 * special words, and leaves the rest to from_chars. A result outside double's range is then
 * settled from the text itself, and the sign goes on last.
 */
#include "Engine/Text/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Text/DecimalDigits.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Text {

namespace {

// Text cut to this length need not read back as the same double: 0.1 + 0.2 is written as 0.3.
constexpr int GENERAL_DIGITS = 15;

// Scientific form d[.ddd]E+XX with at least two exponent digits.
std::string Scientific(const DecimalDigits& d) {
    // Needs at least one digit, so callers deal with zero first. Digits "15" with scale 16 give
    // exponent 15 and the text 1.5E+15.
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    const int exponent = d.scale - 1;
    text += exponent < 0 ? "E-" : "E+";
    const std::string expDigits = std::to_string(std::abs(exponent));
    if (expDigits.size() < 2) text += '0';
    text += expDigits;
    return text;
}

std::string Fixed(const DecimalDigits& d) {
    std::string text = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // The scale places the point: "5" at scale -2 gives 0.005, "12" at scale 4 gives 1200, and
    // "125" at scale 2 gives 12.5.
    if (d.scale <= 0) {
        text += "0.";
        text.append(-d.scale, '0');
        text += d.digits;
    } else if (d.scale >= count) {
        text += d.digits;
        text.append(d.scale - count, '0');
    } else {
        text.append(d.digits, 0, d.scale);
        text += '.';
        text.append(d.digits, d.scale);
    }
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// from_chars reports out-of-range without a value; tell overflow from
// underflow by the position of the first significant digit.
double OutOfRangeValue(std::string_view number) {
    int exponent = 0;
    const auto e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view expText = number.substr(e + 1);
        // from_chars accepts a minus sign but no plus, so "e+400" has to lose its plus here.
        if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
        long long parsed = 0;
        const auto [ptr, error] = std::from_chars(expText.data(), expText.data() + expText.size(), parsed);
        // An exponent too long to read is far beyond either limit.
        if (error == std::errc::result_out_of_range) return (!expText.empty() && expText[0] == '-') ? 0.0 : HUGE_VAL;
        // The clamp keeps the cast to int in range while staying far outside double's exponents.
        exponent = static_cast<int>(std::clamp<long long>(parsed, -100000, 100000));
        number = number.substr(0, e);
    }
    // Magnitude = 10^(position of the leading digit relative to the point + exponent).
    int position = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    // Integer digits from the first significant one on raise the position, and zeros between the
    // point and that digit lower it. "1e400" gives 1 + 400, an infinity; "0.001e-400" gives -2 -
    // 400, zero.
    for (char c : number) {
        if (c == '.') {
            seenPoint = true;
        } else if (c != '0' || seenDigit) {
            seenDigit = true;
            if (seenPoint) break;
            ++position;
        } else if (seenPoint) {
            --position;
        }
    }
    return position + exponent > 0 ? HUGE_VAL : 0.0;
}

}  // namespace

std::string ToInvariantString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const DecimalDigits d = DecimalDigits::FromDouble(value, GENERAL_DIGITS);
    if (d.IsZero()) return "0";
    // Taken after rounding, so 999999999999999.9 carries to a single digit 1 with exponent 15 and
    // comes out as 1E+15.
    const int exponent = d.scale - 1;
    return (exponent >= GENERAL_DIGITS || exponent < -4) ? Scientific(d) : Fixed(d);
}

std::string ToInvariantSingleString(float value) {
    constexpr int SINGLE_DIGITS = 7;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so the rounding sees the float's true value: 0.1f is
    // 0.10000000149..., and seven digits leave 0.1.
    const DecimalDigits d = DecimalDigits::FromDouble(static_cast<double>(value), SINGLE_DIGITS);
    // Unlike ToInvariantString, this keeps the sign of a negative zero.
    if (d.digits.empty()) return d.negative ? "-0" : "0";
    const int exponent = d.scale - 1;
    return (exponent >= SINGLE_DIGITS || exponent < -4) ? Scientific(d) : Fixed(d);
}

bool TryParseInvariantDouble(std::string_view text, double& result) {
    text = TrimWhiteSpace(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    const double sign = negative ? -1.0 : 1.0;
    if (EqualsIgnoreCase(body, "Infinity")) {
        result = sign * std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(body, "NaN")) {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // from_chars would also take "inf", "nan(...)" and a second sign: only digits or a point may start.
    if (body.empty() || !(IsAsciiDigit(body[0]) || body[0] == '.')) return false;

    double parsed = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), parsed,
                                              std::chars_format::general);
    // Tested before the range error because from_chars reports the end of the number in that case
    // too. Trailing text such as "1e400x" is rejected, and OutOfRangeValue gets only complete
    // numbers.
    if (end != body.data() + body.size()) return false;
    if (error == std::errc::result_out_of_range) {
        parsed = OutOfRangeValue(body);
    } else if (error != std::errc{}) {
        return false;
    }
    // Applying the sign last lets "-1e400" become negative infinity and "-0" negative zero.
    result = negative ? -parsed : parsed;
    return true;
}

}  // namespace Engine::Text
