/*
 * Reads single members leniently by first turning each into text; the int and double readers then
 * parse that text, so 12 and "12" give the same result.
 */
#include "Foundation/Utils/JsonUtils.h"

#include <algorithm>
#include <charconv>

#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"

namespace Ondara::Utils {

std::string JsonUtils::GetStringFromJson(const Json& json, const std::string& key) {
    if (!json.is_object()) return "";
    const auto member = json.find(key);
    if (member == json.end()) return "";
    std::string text;
    if (member->is_string()) {
        text = member->get<std::string>();
    } else if (member->is_number()) {
        text = member->dump();
    }
    // Only the blank test uses the trimmed text; a caller gets the original with its outer spaces.
    // Booleans, nulls, arrays and objects left text empty and end here as "".
    return Engine::Text::TrimWhiteSpace(text).empty() ? std::string() : text;
}

int JsonUtils::GetIntFromJson(const Json& json, const std::string& key) {
    const std::string member = GetStringFromJson(json, key);
    std::string_view text = Engine::Text::TrimWhiteSpace(member);
    // std::from_chars rejects a leading '+', so "+5" needs it removed. "+-5" keeps it and fails to
    // parse, rather than reading as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc" and "12.0" stop early and give 0, as does a number
    // beyond the int range.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

double JsonUtils::GetDoubleFromJson(const Json& json, const std::string& key) {
    std::string text = GetStringFromJson(json, key);
    // A comma counts as a decimal mark, not as digit grouping: "1,234" is parsed as 1.234.
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    if (!Engine::Text::TryParseInvariantDouble(text, value)) return 0;
    return value;
}

}  // namespace Ondara::Utils
