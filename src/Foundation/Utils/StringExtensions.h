#pragma once

#include <string>

namespace Ondara::Extensions {

class StringExtensions {
public:
    // Empty and one-character texts unchanged; otherwise the first character
    // lower-cased by invariant rules (ASCII letters; other characters are kept).
    static std::string ToCamelCase(const std::string& text);
};

}  // namespace Ondara::Extensions
