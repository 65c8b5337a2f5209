#pragma once

#include <string>

namespace Engine::Localization {

// The UTF-8 text lower-cased, then with the first letter of each word upper
// case, by the casing rules of the language `localeCode` names ("en", "tr",
// "zh-Hans"; empty or unknown: the root rules). Scripts without case pass
// through unchanged. Invalid UTF-8 is replaced, never thrown on.
std::string ToTitleCase(const std::string& text, const std::string& localeCode);

}  // namespace Engine::Localization
