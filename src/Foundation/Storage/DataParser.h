#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::Storage {

// The saved game as one flat JSON object: each registered key mapped to its
// value as a JSON string. The cloud save uploads it; an accepted cloud copy
// and a promo patch are written back with LoadJsonToStore.
class DataParser {
public:
    using Json = nlohmann::ordered_json;

    // The object of the given descriptors with their values in the key store
    // (never-written keys as "0" or ""), without white space.
    static std::string StoredKeysToJson(const LocalDatabase::KeySet& keys);

    // The parsed object; invalid JSON (or JSON that is not an object) is
    // logged and gives an empty object.
    static Json ParseJson(const std::string& json);

    // Writes every member whose name is a registered key into the key store,
    // with the override of DisableSaving. Blank, "null" and "undefined" values
    // are skipped quietly; unknown names, values that do not convert to the
    // key's type, and booleans, arrays and objects are logged and skipped.
    static void LoadJsonToStore(const std::string& json);
    static void LoadJsonToStore(const char* json) { LoadJsonToStore(std::string(json)); }
    static void LoadJsonToStore(const Json& dataJson);
};

}  // namespace Ondara::Storage
