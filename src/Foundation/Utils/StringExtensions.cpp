#include "Foundation/Utils/StringExtensions.h"

#include "Engine/Text/TextUtil.h"

namespace Ondara::Extensions {

std::string StringExtensions::ToCamelCase(const std::string& text) {
    if (text.size() <= 1) return text;
    std::string result = text;
    // Not std::tolower: the C locale must not change the result.
    result[0] = Engine::Text::AsciiLower(result[0]);
    return result;
}

}  // namespace Ondara::Extensions
