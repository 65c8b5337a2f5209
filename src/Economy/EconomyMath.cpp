/*
 * Writes numbers as text independent of the locale, with floats formatted at their own precision.
 */
#include "Economy/EconomyMath.h"

#include <array>
#include <charconv>

#include "Engine/Text/InvariantNumber.h"

namespace Ondara::EconomyMath {

std::string FloatText(float value) {
    if (std::isnan(value) || std::isinf(value)) return Engine::Text::ToInvariantString(static_cast<double>(value));
    std::array<char, 64> buffer{};
    // Gives the shortest digits that read back as the same float: 0.1f becomes 0.1, without the
    // extra digits that widening to double would show.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general);
    return std::string(buffer.data(), result.ptr);
}

std::string DoubleText(double value) { return Engine::Text::ToInvariantString(value); }

}  // namespace Ondara::EconomyMath
