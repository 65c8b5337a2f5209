#include "Engine/Text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Text/DecimalDigits.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Text {

namespace {

// The platform rounds doubles for custom formats to this many digits first.
constexpr int CUSTOM_FORMAT_DIGITS = 15;

struct Pattern {
    int minIntegerDigits = 0;
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw std::invalid_argument("Unsupported number pattern: " + std::string(pattern));
}

Pattern ParsePattern(std::string_view pattern) {
    Pattern result;
    int integerPlaceholders = 0;
    int firstZero = -1;
    bool pendingComma = false;
    std::size_t i = 0;
    for (; i < pattern.size() && pattern[i] != '.'; ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            if (c == '0' && firstZero < 0) firstZero = integerPlaceholders;
            if (pendingComma && integerPlaceholders > 0) result.grouping = true;
            pendingComma = false;
            ++integerPlaceholders;
        } else if (c == ',') {
            pendingComma = true;
        } else {
            ThrowBadPattern(pattern);
        }
    }
    // A comma right before the point or the end would scale by 1000: not supported.
    if (pendingComma) ThrowBadPattern(pattern);
    if (firstZero >= 0) result.minIntegerDigits = integerPlaceholders - firstZero;

    if (i < pattern.size()) {
        for (++i; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c != '0' && c != '#') ThrowBadPattern(pattern);
            ++result.maxDecimals;
            if (c == '0') result.minDecimals = result.maxDecimals;
        }
    }
    if (integerPlaceholders == 0 && result.maxDecimals == 0) ThrowBadPattern(pattern);
    return result;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const DecimalDigits d = DecimalDigits::RoundedToDecimals(value, CUSTOM_FORMAT_DIGITS, p.maxDecimals);
    const int count = static_cast<int>(d.digits.size());
    const auto digitAt = [&d, count](int index) { return index >= 0 && index < count ? d.digits[static_cast<std::size_t>(index)] : '0'; };

    // The value's integer digits, padded with zeros in front to the pattern's minimum.
    const int valueIntegers = std::max(d.scale, 0);
    const int integers = std::max(valueIntegers, p.minIntegerDigits);
    const int padding = integers - valueIntegers;
    const int commas = p.grouping && integers > 0 ? (integers - 1) / 3 : 0;
    int decimals = p.maxDecimals;
    while (decimals > p.minDecimals && digitAt(d.scale + decimals - 1) == '0') --decimals;
    // A value that rounds to zero shows no sign: -0.001 is "0.00", not "-0.00".
    const bool sign = d.negative && !d.IsZero();

    // Written in place in one string of the final length: a short amount fits
    // the string's own buffer, so nothing is allocated.
    std::string text(static_cast<std::size_t>(sign + integers + commas + (decimals > 0 ? 1 + decimals : 0)), '0');
    char* out = text.data();
    if (sign) *out++ = '-';
    for (int k = 0; k < integers; ++k) {
        if (commas > 0 && k > 0 && (integers - k) % 3 == 0) *out++ = ',';
        *out++ = k < padding ? '0' : digitAt(k - padding);
    }
    if (decimals > 0) {
        *out++ = '.';
        for (int k = 0; k < decimals; ++k) *out++ = digitAt(d.scale + k);
    }
    return text;
}

std::string TrimDecimalText(std::string_view text) {
    std::string result;
    bool seenPoint = false;
    for (char c : text) {
        if (c == ',') continue;
        if (c == '.') {
            seenPoint = true;
        } else if (!IsAsciiDigit(c) && !(c == '-' && result.empty())) {
            return std::string(text);
        }
        result += c;
    }
    if (seenPoint) {
        while (!result.empty() && result.back() == '0') result.pop_back();
        if (!result.empty() && result.back() == '.') result.pop_back();
    }
    // A decimal zero has no sign.
    if (result.find_first_not_of("-0") == std::string::npos && result.find('0') != std::string::npos) return "0";
    return result;
}

std::string FormatNumberTrimmed(double value, std::string_view pattern) {
    return TrimDecimalText(FormatNumber(value, pattern));
}

}  // namespace Engine::Text
