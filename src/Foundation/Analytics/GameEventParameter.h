#pragma once

#include <optional>
#include <string>

#include "Services/Analytics/AnalyticsValue.h"

namespace Ondara::Analytics {

// 32- or 64-bit integers and floats and texts are sent; any other kind (bool,
// or no value) makes the event fail when it is sent to the app-analytics service.
using ParameterValue = Services::AnalyticsValue;

// One named value of an event, with the names each service knows it by.
class GameEventParameter {
public:
    // A service key not given takes the value of key (an empty text stays empty).
    GameEventParameter(std::string key, ParameterValue value, std::optional<std::string> firebaseKey = std::nullopt,
                       std::optional<std::string> facebookKey = std::nullopt);

    GameEventParameter& WithValue(ParameterValue value);

    // A key given as a possibly null literal: null means "the same as key".
    static std::optional<std::string> OptionalKey(const char* key);

    std::string Key;
    std::string FirebaseKey;  // spaces become "_" when sent
    std::string FacebookKey;  // sent unchanged
    ParameterValue Value;
};

}  // namespace Ondara::Analytics
