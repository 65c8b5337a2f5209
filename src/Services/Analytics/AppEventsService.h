#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Services/Analytics/AnalyticsValue.h"

namespace Services {

// The social app-events service: named events with a value to sum and a parameter map.
class AppEventsService {
public:
    using Parameters = std::map<std::string, AnalyticsValue>;

    // The event the service logs for an app activation.
    static constexpr const char* ActivatedApp = "fb_mobile_activate_app";

    virtual ~AppEventsService() = default;

    virtual bool IsInitialized() const = 0;
    // Starts initialisation; onInitComplete (may be empty) runs once it has finished.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) = 0;
};

}  // namespace Services
