/*
 * Builds a parameter whose two service keys are settled at construction, so later readers need no
 * fallback; WithValue changes the object in place and returns it for chaining.
 */
#include "Foundation/Analytics/GameEventParameter.h"

namespace Ondara::Analytics {

// Members initialise in declaration order, so Key is already filled when the service keys copy it.
GameEventParameter::GameEventParameter(std::string key, ParameterValue value, std::optional<std::string> firebaseKey,
                                       std::optional<std::string> facebookKey)
    : Key(std::move(key)),
      FirebaseKey(firebaseKey ? std::move(*firebaseKey) : Key),
      FacebookKey(facebookKey ? std::move(*facebookKey) : Key),
      Value(std::move(value)) {}

GameEventParameter& GameEventParameter::WithValue(ParameterValue value) {
    Value = std::move(value);
    return *this;
}

std::optional<std::string> GameEventParameter::OptionalKey(const char* key) {
    if (key == nullptr) return std::nullopt;
    return std::string(key);
}

}  // namespace Ondara::Analytics
