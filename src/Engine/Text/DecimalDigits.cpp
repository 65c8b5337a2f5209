#include "Engine/Text/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace Engine::Text {

namespace {

// Every double's exact decimal expansion has at most 767 significant digits.
constexpr int EXACT_DIGITS = 770;
// The rounded forms need far fewer; kept on the stack, so the common path
// makes no heap allocation beyond the result's own short string.
constexpr int MAX_SIGNIFICANT = 40;

// The digits of |value| rounded to `significant` places by to_chars, without
// the point, into `out` (room for `significant` digits); returns their count
// and sets the decimal exponent of the first.
int ScientificDigits(double value, int significant, char* out, int& exponent) {
    char text[EXACT_DIGITS + 16];
    const auto [end, error] = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                                            significant - 1);
    if (error != std::errc{}) throw std::runtime_error("to_chars failed");
    int count = 0;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') out[count++] = *p;
    }
    exponent = 0;
    if (p < end) {
        const char* expStart = p + 1;
        if (*expStart == '+') ++expStart;
        std::from_chars(expStart, end, exponent);
    }
    return count;
}

// Powers of ten a double holds exactly.
constexpr double EXACT_POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// 10^-n near enough for a bound that has room to spare.
constexpr double TENTHS[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                             1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
// Below this a scaled value's integer part has at most fifteen digits (the
// digits fit a short string) and its fraction is exact.
constexpr double FAST_LIMIT = 1e15;

int WithoutTrailingZeros(const char* digits, int count) {
    while (count > 0 && digits[count - 1] == '0') --count;
    return count;
}

void DropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

DecimalDigits DecimalDigits::FromDouble(double value, int significant) {
    if (!std::isfinite(value)) throw std::invalid_argument("DecimalDigits needs a finite value");
    if (significant < 1 || significant > MAX_SIGNIFICANT) {
        throw std::invalid_argument("DecimalDigits needs 1 to 40 significant digits");
    }

    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0) return result;

    // One digit more, correctly rounded, decides the rounding to `significant`
    // digits unless that digit is a 5: then only the exact expansion tells a
    // true half (away from zero) from a value just above or below it.
    char digits[MAX_SIGNIFICANT + 1];
    int exponent = 0;
    ScientificDigits(value, significant + 1, digits, exponent);
    bool roundUp = digits[significant] > '5';
    if (digits[significant] == '5') {
        char exact[EXACT_DIGITS];
        int exactExponent = 0;
        const int exactCount = WithoutTrailingZeros(exact, ScientificDigits(value, EXACT_DIGITS, exact, exactExponent));
        roundUp = exactCount <= significant + 1;
        if (!roundUp) ScientificDigits(value, significant, digits, exponent);
    }
    int count = significant;
    if (roundUp) {
        while (count > 0 && digits[count - 1] == '9') --count;
        if (count == 0) {
            // All nines: the carry makes a new leading one.
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[count - 1];
        }
    }
    result.digits.assign(digits, WithoutTrailingZeros(digits, count));
    result.scale = exponent + 1;
    return result;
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

DecimalDigits DecimalDigits::RoundedToDecimals(double value, int significant, int decimals) {
    // s = |value| x 10^decimals, off the exact product by at most a rounding
    // (2^-53 of s), and off the product of the value first taken to
    // `significant` digits by at most half its last digit (5 x 10^-significant
    // of s, since the first digit is at least 1). Unless the fraction of s
    // lies within that reach of a half, both round to the same integer, halves
    // away from zero; next to a whole number both round to it.
    const double magnitude = std::fabs(value);
    if (decimals >= 0 && decimals < static_cast<int>(std::size(EXACT_POWERS_OF_TEN)) && significant >= 1 &&
        significant < static_cast<int>(std::size(TENTHS)) && magnitude > 0) {
        const double scaled = magnitude * EXACT_POWERS_OF_TEN[decimals];
        if (scaled < FAST_LIMIT) {
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            // Twice the reach, with room for the rounding of the bound itself.
            const double reach = scaled * (10 * TENTHS[significant] + 0x1p-51) + 0x1p-60;
            if (std::fabs(fraction - 0.5) > reach) {
                auto rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
                DecimalDigits result;
                result.negative = std::signbit(value);
                if (rounded == 0) return result;
                char text[24];
                char* end = text + sizeof text;
                char* begin = end;
                for (; rounded > 0; rounded /= 10) *--begin = static_cast<char>('0' + rounded % 10);
                const auto length = static_cast<int>(end - begin);
                result.digits.assign(begin, static_cast<std::size_t>(WithoutTrailingZeros(begin, length)));
                result.scale = length - decimals;
                return result;
            }
        }
    }
    DecimalDigits result = FromDouble(value, significant);
    result.RoundToDecimals(decimals);
    return result;
}

}  // namespace Engine::Text
