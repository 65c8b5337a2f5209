/*
 * Converts between ints and Roman numerals. Writing takes the largest fitting entry from a
 * descending table again and again; reading works one character at a time and corrects the sum
 * whenever a larger numeral follows a smaller one.
 */
#include "Foundation/Utils/Roman.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Ondara::Utils {
namespace {

struct Numeral {
    int value;
    const char* text;
};

// Walked in this order by To.
constexpr std::array<Numeral, 13> NumberRomanDictionary{{{1000, "M"},
                                                         {900, "CM"},
                                                         {500, "D"},
                                                         {400, "CD"},
                                                         {100, "C"},
                                                         {90, "XC"},
                                                         {50, "L"},
                                                         {40, "XL"},
                                                         {10, "X"},
                                                         {9, "IX"},
                                                         {5, "V"},
                                                         {4, "IV"},
                                                         {1, "I"}}};

int RomanNumberDictionary(char numeral) {
    switch (numeral) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: throw std::out_of_range(std::string("Not a Roman numeral: '") + numeral + "'");
    }
}

}  // namespace

std::string Roman::To(int number) {
    std::string text;
    for (const Numeral& numeral : NumberRomanDictionary) {
        // Repeats an entry while it still fits. For 1994, M leaves 994, CM leaves 94, XC leaves 4
        // and IV leaves 0, giving MCMXCIV.
        while (number >= numeral.value) {
            text += numeral.text;
            number -= numeral.value;
        }
    }
    return text;
}

int Roman::From(std::string_view roman) {
    // Wrapping 32-bit arithmetic: a very long text must not be undefined behaviour.
    std::uint32_t sum = 0;
    int previous = 0;
    for (const char numeral : roman) {
        const int value = RomanNumberDictionary(numeral);
        sum += static_cast<std::uint32_t>(value);
        // The smaller numeral was already added, so it comes off twice: once to undo that and once
        // to subtract it. XIV runs 10, 11, then 16 - 2 = 14. Only the numeral directly before
        // counts, so IIX gives 10. A previous of 0 means there is none yet.
        if (previous != 0 && previous < value) sum -= 2u * static_cast<std::uint32_t>(previous);
        previous = value;
    }
    return static_cast<int>(sum);
}

}  // namespace Ondara::Utils
