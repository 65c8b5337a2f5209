/*
 * Both the wake-up and the resume go through one method, which either reports an activation or
 * requests initialisation. A resume may request it only if this object has not done so yet, while
 * waking may always.
 */
#include "Foundation/Analytics/Hosts/AnalyticsFacebook.h"

#include <memory>

#include "Foundation/Analytics/AnalyticsServices.h"

namespace Ondara::Analytics {

void AnalyticsFacebook::Awake() { ActivateOrInitialize(true); }

void AnalyticsFacebook::OnApplicationPause(bool paused) {
    if (!paused) ActivateOrInitialize(!fbInitCalled);
}

void AnalyticsFacebook::ActivateOrInitialize(bool mayInitialize) {
    AnalyticsServices* services = AnalyticsServices::Current();
    if (services == nullptr || services->appEvents == nullptr) return;
    const std::shared_ptr<Services::AppEventsService> appEvents = services->appEvents;
    if (appEvents->IsInitialized()) {
        appEvents->ActivateApp();
    } else if (mayInitialize) {
        // The weak pointer keeps a pending callback from prolonging the service's life; if the
        // service has gone, the callback does nothing.
        appEvents->Init([weak = std::weak_ptr<Services::AppEventsService>(appEvents)] {
            if (auto service = weak.lock()) service->ActivateApp();
        });
        fbInitCalled = true;
    }
}

}  // namespace Ondara::Analytics
