/*
 * Forwards both overloads to Roman; the argument type picks the direction, number to text or back.
 */
#include "Foundation/Utils/PrimitiveExtensions.h"

#include "Foundation/Utils/Roman.h"

namespace Ondara::Extensions {

std::string PrimitiveExtensions::ToRomanNumbers(int number) { return Utils::Roman::To(number); }

int PrimitiveExtensions::ToRomanNumbers(std::string_view roman) { return Utils::Roman::From(roman); }

}  // namespace Ondara::Extensions
