#include "Engine/Text/DecimalDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine::Text {

namespace {

// Every double's exact decimal expansion has at most 767 significant digits.
constexpr int EXACT_DIGITS = 770;

// Scientific digits of |value| to `significant` digits, as to_chars rounds them.
DecimalDigits Scientific(double value, int significant) {
    std::array<char, EXACT_DIGITS + 16> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                            std::chars_format::scientific, significant - 1);
    if (error != std::errc{}) throw std::runtime_error("to_chars failed");

    DecimalDigits result;
    const char* p = buffer.data();
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') result.digits.push_back(*p);
    }
    int exponent = 0;
    if (p < end) {
        const char* expStart = p + 1;
        if (*expStart == '+') ++expStart;
        std::from_chars(expStart, end, exponent);
    }
    result.scale = exponent + 1;
    return result;
}

void DropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

DecimalDigits DecimalDigits::FromDouble(double value, int significant) {
    if (!std::isfinite(value)) throw std::invalid_argument("DecimalDigits needs a finite value");
    if (significant < 1) throw std::invalid_argument("DecimalDigits needs at least one digit");

    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0) return result;

    // One digit more, correctly rounded, decides the rounding to `significant`
    // digits unless that digit is a 5: then only the exact expansion tells a
    // true half (away from zero) from a value just above or below it.
    DecimalDigits digits = Scientific(value, significant + 1);
    if (digits.digits.back() == '5') {
        DecimalDigits exact = Scientific(value, EXACT_DIGITS);
        DropTrailingZeros(exact.digits);
        if (static_cast<int>(exact.digits.size()) > significant + 1) digits = Scientific(value, significant);
    }
    digits.negative = result.negative;
    digits.RoundToDecimals(significant - digits.scale);
    DropTrailingZeros(digits.digits);
    return digits;
}

void DecimalDigits::RoundToDecimals(int decimals) {
    const int keep = scale + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') --i;
        if (i < 0) {
            // All nines (or nothing kept): the carry makes a new leading one.
            digits.assign(1, '1');
            ++scale;
            return;
        }
        ++digits[i];
        digits.resize(i + 1);
    }
    DropTrailingZeros(digits);
    if (digits.empty()) scale = 0;
}

}  // namespace Engine::Text
