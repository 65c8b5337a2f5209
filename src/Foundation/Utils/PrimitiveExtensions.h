/*
 * Offers both directions of Roman numeral conversion under one overloaded name.
 */
#pragma once

#include <string>
#include <string_view>

namespace Ondara::Extensions {

class PrimitiveExtensions {
public:
    static std::string ToRomanNumbers(int number);
    static int ToRomanNumbers(std::string_view roman);
};

}  // namespace Ondara::Extensions
