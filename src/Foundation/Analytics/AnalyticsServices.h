#pragma once

#include <filesystem>
#include <memory>

#include "Services/Analytics/AppEventsService.h"
#include "Services/Analytics/AttributionService.h"
#include "Services/Analytics/EventAnalyticsService.h"
#include "Services/Analytics/ProgressionAnalyticsService.h"

namespace Ondara::Analytics {

// The four services the events report to, kept per engine runtime (empty
// until installed). A missing service is skipped, as one that is not ready.
struct AnalyticsServices {
    std::shared_ptr<Services::EventAnalyticsService> eventAnalytics;
    std::shared_ptr<Services::AppEventsService> appEvents;
    std::shared_ptr<Services::AttributionService> attribution;
    std::shared_ptr<Services::ProgressionAnalyticsService> progression;

    // The local stand-ins, each writing JSON lines to its own file in folder.
    static AnalyticsServices Local(const std::filesystem::path& folder);

    // The current runtime's services; null without a runtime.
    static AnalyticsServices* Current();
    // Replaces the current runtime's services (without a runtime: nothing).
    static void Install(AnalyticsServices services);
};

}  // namespace Ondara::Analytics
