/*
 * Turns one event's parameters into the shapes the two services take, and a single value into log
 * text. The app-analytics form is a list whose values are reduced to doubles, 64-bit integers or
 * texts; the app-events form is keyed and holds the values as they are. The conversions copy from
 * their input and share no state. One unsuitable value or repeated key throws, so a caller gets a
 * complete result or none.
 */
#include "Foundation/Analytics/GameEventExtensions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "Engine/Text/InvariantNumber.h"

namespace Ondara::Extensions {

using Analytics::GameEventParameter;
using Analytics::ParameterValue;
using FirebaseParameter = Services::EventAnalyticsService::Parameter;

namespace {

Services::EventAnalyticsService::Value ToFirebaseValue(const ParameterValue& value) {
    return std::visit(
        [](const auto& held) -> Services::EventAnalyticsService::Value {
            using Held = std::decay_t<decltype(held)>;
            // Widening a float is exact, so its rounding becomes visible: 0.1f arrives as about
            // 0.10000000149.
            if constexpr (std::is_same_v<Held, float> || std::is_same_v<Held, double>) {
                return static_cast<double>(held);
            } else if constexpr (std::is_same_v<Held, std::int32_t> || std::is_same_v<Held, std::int64_t>) {
                return static_cast<std::int64_t>(held);
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else {
                // Reached by a bool and by no value. The tests above compare exact types, so a
                // bool does not slip into the integer branch.
                throw std::invalid_argument("An unknown parameter passed.");
            }
        },
        value);
}

}  // namespace

std::vector<FirebaseParameter> GameEventExtensions::ToFirebaseParameters(const std::vector<GameEventParameter>& parameters) {
    std::vector<FirebaseParameter> converted;
    converted.reserve(parameters.size());
    for (const GameEventParameter& parameter : parameters) {
        std::string name = parameter.FirebaseKey;
        // Works on the copy, so the parameter keeps its own key. The keys "a b" and "a_b" would
        // both be sent as "a_b".
        std::replace(name.begin(), name.end(), ' ', '_');
        converted.push_back({std::move(name), ToFirebaseValue(parameter.Value)});
    }
    return converted;
}

Services::AppEventsService::Parameters GameEventExtensions::ToFacebookDictionary(
    const std::vector<GameEventParameter>& parameters) {
    Services::AppEventsService::Parameters dictionary;
    for (const GameEventParameter& parameter : parameters) {
        // For a repeated key emplace keeps the first entry and returns false.
        if (!dictionary.emplace(parameter.FacebookKey, parameter.Value).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        parameter.FacebookKey);
        }
    }
    return dictionary;
}

std::string GameEventExtensions::ValueText(const ParameterValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<Held, bool>) {
                // Left to std::to_string, a bool would read 1 or 0.
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Held, double>) {
                return Engine::Text::ToInvariantString(held);
            } else if constexpr (std::is_same_v<Held, float>) {
                // The shortest text that reads back as the same float.
                char buffer[32];
                // to_chars writes no terminating zero, so result.ptr marks the end of the text;
                // 0.1f gives "0.1".
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, held);
                return std::string(buffer, result.ptr);
            } else {
                return std::to_string(held);
            }
        },
        value);
}

}  // namespace Ondara::Extensions
