#pragma once

#include "Engine/Core/SceneSingleton.h"
#include "Interface/Views/DailyRewardsView.h"

namespace Ondara {

// Stand-in until its subsystem is built: CanCollectDailyReward tells whether a daily reward waits.
// The daily rewards, as far as the warning badges ask about them.
class DailyRewardsManager : public Engine::SceneSingleton<DailyRewardsManager, DailyRewardsView> {
public:
    bool rewardCollectable = false;

    bool CanCollectDailyReward() const override { return rewardCollectable; }
};

}  // namespace Ondara
