#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Ondara::Utils {

// Forgiving readers of single members of a saved-game object: a missing,
// blank or unreadable member gives the default, never an error.
class JsonUtils {
public:
    using Json = nlohmann::ordered_json;

    // The member's text (a number's own text); "" when missing or blank.
    static std::string GetStringFromJson(const Json& json, const std::string& key);
    // The member's text as an int; 0 when missing, blank or not an int.
    static int GetIntFromJson(const Json& json, const std::string& key);
    // The member's text, ',' read as '.', as a double; 0 when missing, blank or not a number.
    static double GetDoubleFromJson(const Json& json, const std::string& key);
};

}  // namespace Ondara::Utils
