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

std::string Group(const std::string& integerDigits) {
    std::string grouped;
    const std::size_t count = integerDigits.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0 && (count - k) % 3 == 0) grouped += ',';
        grouped += integerDigits[k];
    }
    return grouped;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    DecimalDigits d = DecimalDigits::FromDouble(value, CUSTOM_FORMAT_DIGITS);
    d.RoundToDecimals(p.maxDecimals);
    const int count = static_cast<int>(d.digits.size());

    std::string integerDigits;
    if (d.scale > 0) {
        integerDigits.assign(d.digits, 0, std::min(d.scale, count));
        integerDigits.append(std::max(0, d.scale - count), '0');
    }
    if (static_cast<int>(integerDigits.size()) < p.minIntegerDigits) {
        integerDigits.insert(0, p.minIntegerDigits - integerDigits.size(), '0');
    }

    std::string fraction;
    for (int k = 0; k < p.maxDecimals; ++k) {
        const int index = d.scale + k;
        fraction += (index >= 0 && index < count) ? d.digits[index] : '0';
    }
    while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') fraction.pop_back();

    // A value that rounds to zero shows no sign: -0.001 is "0.00", not "-0.00".
    std::string text = d.negative && !d.IsZero() ? "-" : "";
    text += p.grouping ? Group(integerDigits) : integerDigits;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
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
