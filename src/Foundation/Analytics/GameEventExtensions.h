#pragma once

#include <string>
#include <vector>

#include "Foundation/Analytics/GameEventParameter.h"
#include "Services/Analytics/AppEventsService.h"
#include "Services/Analytics/EventAnalyticsService.h"

namespace Ondara::Extensions {

class GameEventExtensions {
public:
    // One app-analytics parameter per event parameter, in order, named by
    // FirebaseKey with spaces as "_". Floats become doubles, integers 64-bit
    // integers; any other value throws std::invalid_argument("An unknown parameter passed.").
    static std::vector<Services::EventAnalyticsService::Parameter> ToFirebaseParameters(
        const std::vector<Analytics::GameEventParameter>& parameters);

    // FacebookKey to the unconverted value; two parameters with the same key
    // throw std::invalid_argument.
    static Services::AppEventsService::Parameters ToFacebookDictionary(
        const std::vector<Analytics::GameEventParameter>& parameters);

    // The value as the log shows it: empty for no value.
    static std::string ValueText(const Analytics::ParameterValue& value);
};

}  // namespace Ondara::Extensions
