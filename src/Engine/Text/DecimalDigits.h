#pragma once

#include <string>

namespace Engine::Text {

// A finite double as decimal digits: value = 0.digits x 10^scale, with the
// sign kept apart so that -0 stays negative. No trailing zeros; zero has no
// digits and scale 0.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    // The exact binary value correctly rounded to at most `significant`
    // digits (ties to even on the exact value, as std::to_chars does).
    static DecimalDigits FromDouble(double value, int significant);

    // Rounds to `decimals` places after the point, halves away from zero,
    // working on the digits themselves, not on the binary value.
    void RoundToDecimals(int decimals);
};

}  // namespace Engine::Text
