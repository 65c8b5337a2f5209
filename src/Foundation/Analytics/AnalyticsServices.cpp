/*
 * Builds the set of local services and reaches the set held by the current runtime. Current hands
 * out a pointer into the runtime's own storage, so Install, which assigns through it, changes what
 * holders of that pointer see.
 */
#include "Foundation/Analytics/AnalyticsServices.h"

#include "Engine/Core/Runtime.h"
#include "Services/Analytics/LocalAppEventsService.h"
#include "Services/Analytics/LocalAttributionService.h"
#include "Services/Analytics/LocalEventAnalyticsService.h"
#include "Services/Analytics/LocalProgressionAnalyticsService.h"

namespace Ondara::Analytics {

AnalyticsServices AnalyticsServices::Local(const std::filesystem::path& folder) {
    AnalyticsServices services;
    services.eventAnalytics = std::make_shared<Services::LocalEventAnalyticsService>(folder);
    services.appEvents = std::make_shared<Services::LocalAppEventsService>(folder);
    services.attribution = std::make_shared<Services::LocalAttributionService>(folder);
    services.progression = std::make_shared<Services::LocalProgressionAnalyticsService>(folder);
    return services;
}

AnalyticsServices* AnalyticsServices::Current() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? &runtime->GetExtension<AnalyticsServices>() : nullptr;
}

void AnalyticsServices::Install(AnalyticsServices services) {
    // All four members are replaced together: one left null in the new set drops the service that
    // was there.
    if (AnalyticsServices* current = Current()) *current = std::move(services);
}

}  // namespace Ondara::Analytics
