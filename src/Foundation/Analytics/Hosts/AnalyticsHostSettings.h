#pragma once

#include <string>
#include <string_view>

namespace Ondara::Analytics {

// The values the analytics hosts take from configuration, the text resource
// "Ondara/Analytics/services" (JSON): {"appsFlyer": {"devKey", "appID",
// "isDebug", "getConversionData"}}. A release fills in its own key and id;
// none is ever written in code.
struct AnalyticsHostSettings {
    static constexpr const char* RESOURCE = "Ondara/Analytics/services";

    std::string appsFlyerDevKey;
    std::string appsFlyerAppId;
    bool appsFlyerIsDebug = false;
    bool appsFlyerGetConversionData = true;

    // The resource's values; a missing or malformed resource or value is
    // logged and leaves the default.
    static AnalyticsHostSettings Load();
    static AnalyticsHostSettings Parse(std::string_view json);
};

}  // namespace Ondara::Analytics
