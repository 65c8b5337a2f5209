#pragma once

#include <memory>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Rewards/DailyRewardStripView.h"
#include "LiveOps/Shop/ShopItemCellView.h"

namespace Ondara::Panels::Shop::View {

// The shop's daily-reward cell: the month's strip, the month and day
// numbers, and a collect button enabled once the reward is collectable.
class DailyRewardItemCellView : public Ondara::Shop::ShopItemCellView {
public:
    Engine::Ref<Ondara::Shop::DailyRewards::DailyRewardStripView> strip;
    Engine::Ref<Engine::UIText> monthText;
    Engine::Ref<Engine::UIText> dayText;

    // Both arguments are ignored: the cell shows the calendar.
    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const Ondara::Shop::ShopItem> shopItem) override;
    void CollectDailyReward();

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Refresh();
    Engine::Coroutine RefreshEverySecond();
};

}  // namespace Ondara::Panels::Shop::View
