#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Rewards/DailyRewardStripView.h"

namespace Ondara {

// The daily-reward notice that the rail's badge opens: the strip, and a
// collect button that counts down until the next reward.
class DailyRewardNotifView : public Shop::DailyRewards::DailyRewardStripView {
public:
    Engine::Ref<Engine::UIText> collectButtonText;
    Engine::Ref<Engine::UIText> remainingTimeText;

    void CollectDailyReward();
    void UpdateRemainingTime();

protected:
    void Start() override;

private:
    Engine::Coroutine RefreshEverySecond();
};

}  // namespace Ondara
