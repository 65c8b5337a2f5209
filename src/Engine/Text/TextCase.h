#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

// Upper case by invariant rules for UTF-8 text: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic letters; every other character is kept, and
// so are bytes that are not valid UTF-8.
std::string ToUpperInvariant(std::string_view text);

}  // namespace Engine::Text
