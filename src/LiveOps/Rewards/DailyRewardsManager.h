#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: CanCollectDailyReward tells whether a daily reward waits.
// The daily rewards, as far as the warning badges ask about them.
class DailyRewardsManager : public Engine::SceneSingleton<DailyRewardsManager> {
public:
    bool rewardCollectable = false;

    bool CanCollectDailyReward() const { return rewardCollectable; }
};

}  // namespace Ondara
