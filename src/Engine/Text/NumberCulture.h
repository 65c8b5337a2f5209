#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

// The separators a device's region writes numbers with, as the platform
// library's current culture gives them to "N0" and to a number's own text.
struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    // From a locale name as the system gives it ("de_DE.UTF-8", "fr_CA",
    // "ja"); an unknown, empty, "C" or "POSIX" one is the invariant culture.
    static NumberCulture FromLocaleName(std::string_view name);
    // The device's: LC_ALL, else LC_NUMERIC, else LANG.
    static NumberCulture Device();

    // "N0": group separators, no decimals, halves away from zero.
    std::string FormatGrouped(double value) const;
    // The number's default text: up to 15 significant digits, an exponent for
    // very large or small values ("1.5", "1,5", "1E+15").
    std::string FormatGeneral(double value) const;

private:
    std::string Localize(const std::string& invariant) const;
};

}  // namespace Engine::Text
