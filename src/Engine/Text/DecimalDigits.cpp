#include "Engine/Text/DecimalDigits.h"

#include <charconv>
#include <cmath>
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

}  // namespace Engine::Text
