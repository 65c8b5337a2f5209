#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Time/DateTimeOffset.h"

namespace Ondara::Network::Client {

// Records keep their members in declaration order, so the JSON object model
// is the ordered one.
using Json = nlohmann::ordered_json;

// An error of the JSON reader or writer: text that is not JSON, a member of
// the wrong kind, a member that breaks its presence rule.
class JsonSerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A required argument that was not given; names the parameter.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), ParamName(paramName) {}
    std::string ParamName;
};

// How a member may be absent or null.
enum class Presence {
    REQUIRED,              // present and not null; a null value cannot be written
    REQUIRED_MAY_BE_NULL,  // present, null allowed; always written
    OPTIONAL_NOT_NULL,     // may be absent, not null when present; omitted when null
    OPTIONAL,              // may be absent or null; omitted when null
};

// One member of a record: its JSON name, the property and its rule.
template <typename R, typename T>
struct Field {
    const char* name;
    T R::*member;
    Presence presence;
};

// A record: a struct with a static Fields() tuple, a FullName and the map
// AdditionalProperties for members it does not declare.
template <typename R>
concept Record = requires(R record) {
    R::Fields();
    { R::FullName } -> std::convertible_to<const char*>;
    record.AdditionalProperties;
};

namespace Detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

[[noreturn]] void ThrowKind(const char* expected, const Json& found);

}  // namespace Detail

template <typename T>
T ReadJsonValue(const Json& json);
template <typename T>
Json WriteJsonValue(const T& value);

template <Record R>
R ReadRecord(const Json& json) {
    if (!json.is_object()) Detail::ThrowKind("an object", json);
    R record;
    std::apply(
        [&](const auto&... field) {
            auto readOne = [&](const auto& f) {
                using T = std::remove_cvref_t<decltype(record.*(f.member))>;
                const auto found = json.find(f.name);
                if (found == json.end()) {
                    if (f.presence == Presence::REQUIRED || f.presence == Presence::REQUIRED_MAY_BE_NULL) {
                        throw JsonSerializationException(std::string("Required property '") + f.name + "' not found in JSON.");
                    }
                    return;
                }
                if (found->is_null()) {
                    if (f.presence == Presence::REQUIRED || f.presence == Presence::OPTIONAL_NOT_NULL) {
                        throw JsonSerializationException(std::string("Required property '") + f.name + "' expects a non-null value.");
                    }
                    if constexpr (Detail::IsOptional<T>::value) {
                        record.*(f.member) = std::nullopt;
                    } else {
                        throw JsonSerializationException(std::string("Error converting value {null} for property '") + f.name + "'.");
                    }
                    return;
                }
                try {
                    record.*(f.member) = ReadJsonValue<T>(*found);
                } catch (const JsonSerializationException& error) {
                    throw JsonSerializationException(std::string("Property '") + f.name + "': " + error.what());
                }
            };
            (void)readOne;  // records without members
            (readOne(field), ...);
        },
        R::Fields());
    for (const auto& [name, value] : json.items()) {
        const bool declared = std::apply([&](const auto&... field) { return ((name == field.name) || ...); }, R::Fields());
        if (!declared) record.AdditionalProperties[name] = value;
    }
    return record;
}

template <Record R>
Json WriteRecord(const R& record) {
    Json json = Json::object();
    std::apply(
        [&](const auto&... field) {
            auto writeOne = [&](const auto& f) {
                const auto& value = record.*(f.member);
                using T = std::remove_cvref_t<decltype(value)>;
                bool isNull = false;
                if constexpr (Detail::IsOptional<T>::value) isNull = !value.has_value();
                if (!isNull) {
                    json[f.name] = WriteJsonValue(value);
                } else if (f.presence == Presence::REQUIRED) {
                    throw JsonSerializationException(std::string("Cannot write a null value for property '") + f.name +
                                                     "'. Property requires a value.");
                } else if (f.presence == Presence::REQUIRED_MAY_BE_NULL) {
                    json[f.name] = nullptr;
                }
            };
            (void)writeOne;
            (writeOne(field), ...);
        },
        R::Fields());
    for (const auto& [name, value] : record.AdditionalProperties.items()) json[name] = value;
    return json;
}

template <typename T>
T ReadJsonValue(const Json& json) {
    if constexpr (Detail::IsOptional<T>::value) {
        if (json.is_null()) return std::nullopt;
        return ReadJsonValue<typename T::value_type>(json);
    } else if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!json.is_number()) Detail::ThrowKind("a number", json);
        return json.get<double>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Detail::ThrowKind("true or false", json);
        return json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Detail::ThrowKind("a string", json);
        return json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Engine::DateTimeOffset>) {
        if (!json.is_string()) Detail::ThrowKind("a date-time string", json);
        auto parsed = Engine::DateTimeOffset::ParseIso8601(json.get_ref<const std::string&>());
        if (!parsed) throw JsonSerializationException("Could not read '" + json.get<std::string>() + "' as a date-time.");
        return *parsed;
    } else if constexpr (Detail::IsVector<T>::value) {
        if (!json.is_array()) Detail::ThrowKind("an array", json);
        T list;
        list.reserve(json.size());
        for (const auto& element : json) {
            if (element.is_null()) throw JsonSerializationException("A list element is null.");
            list.push_back(ReadJsonValue<typename T::value_type>(element));
        }
        return list;
    } else {
        static_assert(Record<T>, "no JSON reading for this type");
        return ReadRecord<T>(json);
    }
}

template <typename T>
Json WriteJsonValue(const T& value) {
    if constexpr (Detail::IsOptional<T>::value) {
        if (!value) return nullptr;
        return WriteJsonValue(*value);
    } else if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, double> || std::is_same_v<T, bool> ||
                         std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, Engine::DateTimeOffset>) {
        return value.ToIso8601();
    } else if constexpr (Detail::IsVector<T>::value) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(WriteJsonValue(element));
        return list;
    } else {
        static_assert(Record<T>, "no JSON writing for this type");
        return WriteRecord(value);
    }
}

// Compact JSON text. Numbers keep a fraction ("12.0"); invalid UTF-8 in a
// text is replaced (U+FFFD) rather than failing the write.
std::string ToJsonText(const Json& json);

// The JSON document of a text read as UTF-8: an ill-formed byte sequence
// becomes U+FFFD instead of failing the document. Errors of the JSON reader
// come as JsonSerializationException.
Json ParseJsonDocument(std::string_view text);

// The record read from JSON text; none for an empty body or the literal null.
// Errors of the JSON reader come as JsonSerializationException.
template <typename T>
std::optional<T> ParseJsonText(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    const Json json = ParseJsonDocument(text);
    if (json.is_null()) return std::nullopt;
    return ReadJsonValue<T>(json);
}

}  // namespace Ondara::Network::Client
