/*
 * Lays out the current page of thirty rewards as a centred grid and refreshes the month and day
 * numbers. Start launches a coroutine that waits for the style manager, the texts and the
 * localization, then builds the grid. Language changes, the rewards manager after a collection and
 * the strip on a new day also call InitializeDailyRewards, which discards the old cells and makes
 * new ones.
 */
#include "LiveOps/Rewards/DailyRewardsPanelController.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Rewards/DailyRewardsStyleManager.h"

namespace Ondara::Panels::Shop::View {

void ExtendedDailyRewardView::Initialize() {
    const Ondara::Shop::DailyRewards::MonthAndDay numbers = Ondara::Shop::DailyRewards::DailyRewardCalendarNumbers();
    if (Engine::UIText* month = monthText.Get()) month->text = numbers.month;
    if (Engine::UIText* day = dayText.Get()) day->text = numbers.day;
}

}  // namespace Ondara::Panels::Shop::View

namespace Ondara::Shop::DailyRewards::Controller {

void DailyRewardsPanelController::Start() {
    StartCoroutine(WaitAndInitialize());
    language.Listen([this] { InitializeDailyRewards(); });
}

Engine::Coroutine DailyRewardsPanelController::WaitAndInitialize() {
    auto styles = Engine::WaitUntil([] { return DailyRewardsStyleManager::Instance != nullptr; });
    co_await styles;
    auto manager = Engine::WaitUntil(DailyRewardTextsReady);
    co_await manager;
    // The manager comes with the loading scene; a scene built without it reads the tables directly.
    auto localization = Engine::WaitUntil([] {
        return Localization::LocalizationManager::Instance == nullptr || Localization::LocalizationManager::Instance->IsInitialized();
    });
    co_await localization;
    InitializeDailyRewards();
}

void DailyRewardsPanelController::InitializeDailyRewards() {
    Engine::RectTransform* parent = cellParent.Get();
    const View::DailyRewardCell* cellTemplate = dailyRewardCellTemplate.Get();
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    if (parent == nullptr || cellTemplate == nullptr || manager == nullptr) return;
    const std::vector<Engine::Transform*> old = parent->transform()->GetChildren();
    // Every child goes, so the template must be kept outside cellParent.
    for (Engine::Transform* child : old) Engine::Destroy(child->gameObject());
    const int first = manager->GetMonthId() * DailyRewardsManager::DAYS_PER_MONTH;
    for (int entry = first; entry < first + DailyRewardsManager::DAYS_PER_MONTH; ++entry) {
        const Data::DailyReward* reward = manager->GetDailyReward(entry);
        // An unloaded calendar ends the build here, leaving the grid empty and the month and day
        // numbers unchanged.
        if (reward == nullptr) return;
        View::DailyRewardCell* cell = Engine::Instantiate(cellTemplate, parent->transform());
        const int position = entry - first;
        // Zero columns would divide by zero below, so at least one is used.
        const int columns = std::max(1, this->columns);
        // Rounds up: thirty days in 7 columns need (30 + 6) / 7 = 5 rows.
        const float rows = static_cast<float>((DailyRewardsManager::DAYS_PER_MONTH + columns - 1) / columns);
        // Centres the grid on the parent's origin. With 7 columns, position 9 is column 2 of row
        // 1, so x is (2 - 3) steps and y is (2 - 1) steps. Halving as a float keeps an even number
        // of columns centred too.
        const float x = (static_cast<float>(position % columns) - static_cast<float>(columns - 1) / 2) * cellStep.x;
        const float y = ((rows - 1) / 2 - static_cast<float>(position / columns)) * cellStep.y;
        cell->transform()->SetLocalPosition({x, y, 0});
        cell->gameObject()->SetActive(true);
        cell->SetData(entry, *reward);
    }
    if (auto* extended = extendedDailyRewardView.Get()) extended->Initialize();
}

}  // namespace Ondara::Shop::DailyRewards::Controller
