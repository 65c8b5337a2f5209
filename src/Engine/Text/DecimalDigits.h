#pragma once

#include <string>

namespace Engine::Text {

// A finite double as decimal digits: value = 0.digits x 10^scale, with the
// sign kept apart. No trailing zeros; zero has no digits and scale 0.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    // The exact binary value rounded to at most `significant` digits, an
    // exact half away from zero like every displayed half (std::to_chars
    // alone would take it to the even neighbour).
    static DecimalDigits FromDouble(double value, int significant);

    // Rounds to `decimals` places after the point, halves away from zero,
    // working on the digits themselves, not on the binary value.
    void RoundToDecimals(int decimals);

    // FromDouble(value, significant) then RoundToDecimals(decimals), the
    // same digits at the same scale, mostly straight from the binary value:
    // only a value next to a half of the last place (or too large or small
    // for a double's integer) takes the digit conversion.
    static DecimalDigits RoundedToDecimals(double value, int significant, int decimals);

    // True when the value rounded to nothing: zero has no sign on display.
    bool IsZero() const { return digits.empty(); }
};

}  // namespace Engine::Text
