/*
 * Keeps the shop's daily-reward cell current: the month and day numbers and whether the collect
 * button can be pressed. Refresh does all of this from the rewards manager's present state, and
 * runs when data is set, once a second while the cell is active, and right after a collection. The
 * collection itself is passed on to the strip.
 */
#include "LiveOps/Rewards/DailyRewardItemCellView.h"

#include "Engine/Core/GameObject.h"
#include "LiveOps/Rewards/DailyRewardCell.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"

namespace Ondara::Panels::Shop::View {

namespace {

using Ondara::Shop::DailyRewards::DailyRewardsManager;

}  // namespace

void DailyRewardItemCellView::OnCloned(const Engine::CloneMap& map) {
    headerRectTransform = map.Map(headerRectTransform);
    strip = map.Map(strip);
    monthText = map.Map(monthText);
    dayText = map.Map(dayText);
}

Engine::Task<void> DailyRewardItemCellView::SetData(int dataIndex, std::shared_ptr<const Ondara::Shop::ShopItem> shopItem) {
    (void)dataIndex;
    (void)shopItem;
    Refresh();
    // Nothing is awaited; this makes the function a coroutine, as its Task return type needs.
    co_return;
}

void DailyRewardItemCellView::Start() { StartCoroutine(RefreshEverySecond()); }

void DailyRewardItemCellView::Refresh() {
    const Ondara::Shop::DailyRewards::MonthAndDay numbers = Ondara::Shop::DailyRewards::DailyRewardCalendarNumbers();
    if (Engine::UIText* month = monthText.Get()) month->text = numbers.month;
    if (Engine::UIText* day = dayText.Get()) day->text = numbers.day;
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    auto* view = strip.Get();
    if (manager == nullptr || view == nullptr) return;
    // The labels above are written even without a manager or strip; only the button needs both.
    if (Engine::Button* button = view->collectButton.Get()) button->SetInteractable(manager->GetRemainingTimeToCollect().Ticks() <= 0);
}

Engine::Coroutine DailyRewardItemCellView::RefreshEverySecond() {
    while (true) {
        // The loop keeps running while the cell is hidden and just skips the work, so it picks up
        // again once the cell is shown.
        if (gameObject()->activeInHierarchy()) Refresh();
        auto second = Engine::WaitForSecondsRealtime(1);
        co_await second;
    }
}

void DailyRewardItemCellView::CollectDailyReward() {
    if (auto* view = strip.Get()) view->CollectDailyReward(DailyRewardsManager::SHOP);
    // Updates the day and the button at once instead of waiting up to a second for the loop.
    Refresh();
}

}  // namespace Ondara::Panels::Shop::View
