/*
 * Turns stored keys into a flat JSON object and writes such an object back. On the way out each
 * value becomes text according to its key's type. On the way in each member becomes text, is
 * matched to a registered key by name, converted to that key's type and gathered in a list, which
 * is then written in one transaction. Members that cannot be used are dropped one by one while the
 * others still go in. Both directions need LocalDatabase::Instance and throw std::logic_error
 * without it.
 */
#include "Foundation/Storage/DataParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Platform/Log.h"
#include "Engine/Text/Abbreviate.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"

namespace Ondara::Storage {

namespace {

constexpr const char* PREFIX = "[DataParser] ";

// Outside input: a value that cannot be stored is reported by kind.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// dump adds the surrounding quotes and the escapes, so StoredKeysToJson can join the results with
// plain commas and colons.
std::string Quoted(const std::string& text) {
    // Replace rather than throw on text that is not UTF-8: the upload must still go out.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LocalDatabase& Store() {
    if (LocalDatabase::Instance == nullptr) throw std::logic_error("The saved-game JSON needs the key store");
    return *LocalDatabase::Instance;
}

[[noreturn]] void ThrowUnconvertible(const std::string& text) {
    throw ConversionError("Unable to convert '" + Engine::Text::Abbreviate(text) + "'.");
}

[[noreturn]] void ThrowOutOfRange(const std::string& text, const char* type) {
    throw ConversionError("The value '" + Engine::Text::Abbreviate(text) + "' is out of range of the " + type + " type.");
}

// Optional white space around, an optional sign, decimal digits only.
int ParseInt(const std::string& text) {
    std::string_view body = Engine::Text::TrimWhiteSpace(text);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading plus.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // Asking for a digit here also rejects a second sign: after the first minus of "--5" is
    // removed, from_chars would accept the other one.
    if (body.empty() || !Engine::Text::IsAsciiDigit(body[0])) ThrowUnconvertible(text);
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    // On overflow from_chars still moves end past all the digits, so "99999999999999999999" passes
    // this test and is reported as out of range below, while "12.5" stops at the point and is
    // unconvertible.
    if (end != body.data() + body.size()) ThrowUnconvertible(text);
    // The wider type matters for the lowest int: -2147483648 is read as 2147483648, which does not
    // fit an int until it is negated.
    const long long value = negative ? -magnitude : magnitude;
    if (error == std::errc::result_out_of_range || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        ThrowOutOfRange(text, "int");
    }
    return static_cast<int>(value);
}

float ParseFloat(const std::string& text) {
    double value = 0;
    if (!Engine::Text::TryParseInvariantDouble(text, value)) ThrowUnconvertible(text);
    // Only a finite double too large for a float, such as 1e39, is refused; an infinity or NaN
    // that the parser accepted passes on to the cast.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) ThrowOutOfRange(text, "float");
    return static_cast<float>(value);
}

// The member's value as text: a string's content, a number's own text; none
// for null. Booleans, arrays and objects have no place in the format.
std::optional<std::string> MemberText(const std::string& name, const DataParser::Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    // The number keeps its JSON spelling: 5 loads into an int key, but 5.0 becomes "5.0", which
    // ParseInt refuses.
    if (value.is_number()) return value.dump();
    Engine::Log::Error(std::string(PREFIX) + "The value of key \"" + Engine::Text::Abbreviate(name) + "\" is a " +
                       value.type_name() + ", not a text; skipped.");
    return std::nullopt;
}

}  // namespace

std::string DataParser::StoredKeysToJson(const LocalDatabase::KeySet& keys) {
    LocalDatabase& store = Store();
    std::string json = "{";
    bool first = true;
    for (const StoredKey& key : keys) {
        std::string value;
        switch (key.KeyType) {
            case StoredKeyType::INT: value = std::to_string(store.GetInt(key)); break;
            case StoredKeyType::STRING: value = store.GetString(key); break;
            case StoredKeyType::FLOAT: {
                const float number = store.GetFloat(key);
                // An infinite value leaves its key out of the object. The continue acts on the
                // loop and comes before the comma is added, so no stray comma remains.
                if (std::isinf(number)) continue;
                value = Engine::Text::ToInvariantSingleString(number);
                break;
            }
            default: throw std::out_of_range("Key type out of range for key " + key.Key);
        }
        if (!first) json += ',';
        first = false;
        json += Quoted(key.Key);
        json += ':';
        json += Quoted(value);
    }
    json += '}';
    return json;
}

DataParser::Json DataParser::ParseJson(const std::string& json) {
    try {
        Json parsed = Json::parse(json);
        if (parsed.is_object()) return parsed;
        // Caught by the handler just below, so a text that parses to a list or a number is logged
        // and answered in the same way as broken JSON.
        throw std::invalid_argument("the text is a " + std::string(parsed.type_name()) + ", not an object");
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(PREFIX) + "An error occured while parsing json. Error: " + Engine::Text::Abbreviate(error.what()) +
                           " Json: " + Engine::Text::Abbreviate(json));
        return Json::object();
    }
}

void DataParser::LoadJsonToStore(const std::string& json) { LoadJsonToStore(ParseJson(json)); }

void DataParser::LoadJsonToStore(const Json& dataJson) {
    if (!dataJson.is_object()) return;
    LocalDatabase& store = Store();
    // Every member is read and converted before the first write, and the
    // writes go in as one commit: a saved game lands whole or not at all.
    std::vector<std::pair<StoredKey, StoredValue>> values;
    for (const auto& [name, value] : dataJson.items()) {
        const std::optional<std::string> text = MemberText(name, value);
        // StoredKeysToJson writes an empty string value as "", which is skipped here, so loading a
        // save leaves such a key's present value in place instead of clearing it.
        if (name.empty() || !text || text->empty() || *text == "undefined" || *text == "null") continue;
        const std::optional<StoredKey> key = store.FindStoredKey(name);
        if (!key) {
            Engine::Log::Error(std::string(PREFIX) + "The key \"" + Engine::Text::Abbreviate(name) +
                               "\" does not exist among the registered keys; skipped.");
            continue;
        }
        // Errors are caught per member, so a bad value costs only that member. ConversionError is
        // handled first because its message already quotes the value, while other exceptions get
        // the key and value added.
        try {
            switch (key->KeyType) {
                case StoredKeyType::STRING: values.emplace_back(*key, *text); break;
                case StoredKeyType::FLOAT: values.emplace_back(*key, ParseFloat(*text)); break;
                case StoredKeyType::INT: values.emplace_back(*key, ParseInt(*text)); break;
                default: throw std::out_of_range("Key type out of range");
            }
        } catch (const ConversionError& error) {
            Engine::Log::Error(std::string(PREFIX) + error.what());
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(PREFIX) + "Could not load key \"" + name + "\" with value '" +
                               Engine::Text::Abbreviate(*text) + "': " + error.what());
        }
    }
    // Commits in its destructor at the end of the function; the transaction that each Set opens
    // inside it only changes the depth.
    LocalDatabase::Transaction transaction(store);
    for (const auto& [key, value] : values) {
        // The alternative held by the variant picks the Set overload, and the conversion above
        // made it match the key's type. The true overrides DisableSaving, but a running planet
        // change still refuses keys without IsSaved.
        std::visit([&store, &key](const auto& typed) { store.Set(key, typed, true); }, value);
    }
}

}  // namespace Ondara::Storage
