#pragma once

#include "Foundation/Analytics/Hosts/ServiceHost.h"

namespace Ondara::Analytics {

// Starts the progression analytics service when it wakes (a duplicate that
// destroys itself starts it too).
class GameAnalyticsManager : public ServiceHost<GameAnalyticsManager> {
protected:
    void Awake() override;
};

}  // namespace Ondara::Analytics
