#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// Whether a daily reward waits, for the HUD's badge (LiveOps/Rewards/DailyRewardsManager).
class DailyRewardsView : public Engine::SingletonView<DailyRewardsView> {
public:
    virtual bool CanCollectDailyReward() const = 0;
};

}  // namespace Ondara
