#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Services {

// The app-analytics service: named events with typed parameters.
class EventAnalyticsService {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    struct Parameter {
        std::string name;
        Value value;

        bool operator==(const Parameter&) const = default;
    };

    // The service's predefined names.
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";

    virtual ~EventAnalyticsService() = default;

    // Whether the default app instance exists, so that events can be logged.
    virtual bool IsReady() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace Services
