/*
 * Initialises the progression service on waking, and does nothing when there is no services object
 * or progression service.
 */
#include "Foundation/Analytics/Hosts/GameAnalyticsManager.h"

#include "Foundation/Analytics/AnalyticsServices.h"

namespace Ondara::Analytics {

void GameAnalyticsManager::Awake() {
    AnalyticsServices* services = AnalyticsServices::Current();
    if (services != nullptr && services->progression != nullptr) services->progression->Initialize();
}

}  // namespace Ondara::Analytics
