#pragma once

#include <string>
#include <string_view>

namespace Ondara::Utils {

// Roman numerals, upper case only.
class Roman {
public:
    // Zero and negative numbers give empty text; 4000 and more repeat "M".
    static std::string To(int number);
    // Sums the numerals, subtracting a smaller one that stands before a larger one.
    // Malformed sequences are not rejected; a character other than IVXLCDM throws
    // std::out_of_range.
    static int From(std::string_view roman);
};

}  // namespace Ondara::Utils
