#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Text {

// Outside texts go into logs and analytics lines shortened: a value of any
// length costs at most about this many bytes there.
inline constexpr std::size_t LOGGED_TEXT_LIMIT = 300;

// The text itself when it has at most `limit` bytes; otherwise its first bytes
// up to the limit (never splitting a UTF-8 sequence) followed by
// "... (N bytes)" with N the full length.
std::string Abbreviate(std::string_view text, std::size_t limit = LOGGED_TEXT_LIMIT);

}  // namespace Engine::Text
