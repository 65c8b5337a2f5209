#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara::Boosts {

// The ad-paid "Double Earning" boost: the watch flow, its claim panel, the
// stack of watches, the crane while it runs and the count-based gem reward.
class DoubleEarningBoostManager : public Engine::SceneSingleton<DoubleEarningBoostManager> {
public:
    // The base cap of the boost's time left, in seconds.
    float doubleEarningBoostMaxLimit = 3600.0f;
    // After how long the gem reward state resets; written by the remote configuration.
    double CooldownInHours = 8.0;
    // Watches added to the current run; stored under "doubleearningbooststack".
    int doubleEarningBoostCounter = 0;
};

}  // namespace Ondara::Boosts
