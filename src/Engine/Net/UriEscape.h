#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A URI data string after RFC 3986: ASCII letters, digits and "-._~" stay,
// every other byte of the UTF-8 text is percent-encoded ("%2F", "%20").
std::string EscapeUriDataString(std::string_view text);

}  // namespace Engine
