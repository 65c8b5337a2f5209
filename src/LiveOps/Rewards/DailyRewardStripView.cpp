/*
 * Builds a row of thirty day cells, keeps five text slots in step with it, and slides it one place
 * when a reward is collected. FollowCollections waits for the texts, measures the step, builds the
 * strip, then alternates between sliding and rebuilding as the manager's collectable state
 * changes. The button takes a shorter path, asking the manager to collect and sliding at once.
 * Both paths share builtDay, the day the strip was built around, and slid, which allows one slide
 * per build. Cells must be filled before the labels, which copy their descriptions.
 */
#include "LiveOps/Rewards/DailyRewardStripView.h"

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Utils/UIExtensions.h"
#include "LiveOps/Rewards/DailyRewardsManager.h"
#include "LiveOps/Rewards/DailyRewardsPanelController.h"

namespace Ondara::Shop::DailyRewards {

namespace {

constexpr int DAYS = DailyRewardsManager::DAYS_PER_MONTH;
constexpr float DIMMED = 0.5f;

Engine::Vector3 LocalOf(const Engine::Ref<Engine::Transform>& transform) {
    const Engine::Transform* t = transform.Get();
    return t != nullptr ? t->localPosition() : Engine::Vector3{};
}

void SetLabel(const Engine::Ref<Engine::UIText>& label, const std::string& text) {
    if (Engine::UIText* shown = label.Get()) shown->text = text;
}

// The cell's card and its fourth child's picture, dimmed once its day is behind.
void Dim(DailyRewardShopCellView& cell, float alpha) {
    if (auto* image = cell.GetComponent<Engine::Image>()) Extensions::UIExtensions::SetAlpha(*image, alpha);
    if (Engine::Transform* fourth = cell.transform()->GetChild(3)) {
        if (auto* image = fourth->gameObject()->GetComponent<Engine::Image>()) Extensions::UIExtensions::SetAlpha(*image, alpha);
    }
}

void SetWidth(const Engine::Ref<Engine::RectTransform>& bar, float width) {
    if (Engine::RectTransform* rect = bar.Get()) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

void DailyRewardStripView::Start() {
    StartCoroutine(FollowCollections());
    // The days' texts in the new language, the strip as a new start would show it.
    language.Listen([this] { InitializeDailyRewards(); });
}

// The cell list is cleared rather than mapped, because InitializeDailyRewards makes this strip's
// own cells.
void DailyRewardStripView::OnCloned(const Engine::CloneMap& map) {
    cellParent = map.Map(cellParent);
    dailyRewardCellTemplate = map.Map(dailyRewardCellTemplate);
    dailyrewardcelllist.clear();
    collectButton = map.Map(collectButton);
    focusDaily = map.Map(focusDaily);
    collectedDaily = map.Map(collectedDaily);
    day2Transform = map.Map(day2Transform);
    tutorialGemChestIcon = map.Map(tutorialGemChestIcon);
    progressBar = map.Map(progressBar);
    currentDaysDotImage = map.Map(currentDaysDotImage);
    for (Slot* slot : {&collectedDay, &currentDay, &day2, &day3, &day4}) {
        slot->dayText = map.Map(slot->dayText);
        slot->descriptionText = map.Map(slot->descriptionText);
    }
}

// Takes the spacing from the scene: markers at x 0 and 188 give a step of 188. With either marker
// missing the present value stays. FollowCollections calls this before the build, which spaces the
// cells by it.
void DailyRewardStripView::ComputeStep() {
    if (focusDaily.Get() != nullptr && day2Transform.Get() != nullptr) {
        diffIconXPos = std::fabs(LocalOf(focusDaily).x - LocalOf(day2Transform).x);
    }
}

// Null outside the list lets callers ask for day - 1 or day + 1 at either end of the page without
// checking first.
DailyRewardShopCellView* DailyRewardStripView::Cell(int position) const {
    if (position < 0 || position >= CellCount()) return nullptr;
    return dailyrewardcelllist[static_cast<std::size_t>(position)].Get();
}

std::string DailyRewardStripView::DescriptionOf(int position) const {
    const DailyRewardShopCellView* cell = Cell(position);
    const Engine::UIText* text = cell != nullptr ? cell->descriptionText.Get() : nullptr;
    return text != nullptr ? text->text : std::string();
}

std::string DailyRewardStripView::DayLabel(int number) {
    return Engine::Text::Concat({LocalizationFacade::GetText("day"), " ", std::to_string(number)});
}

// Checks what it needs before touching the old cells, so this early false leaves the strip as it
// was.
bool DailyRewardStripView::InitializeDailyRewards() {
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    Engine::RectTransform* parent = cellParent.Get();
    const DailyRewardShopCellView* cellTemplate = dailyRewardCellTemplate.Get();
    if (manager == nullptr || !manager->IsInitialized || parent == nullptr || cellTemplate == nullptr) return false;
    Engine::Tweens::Kill(this);
    const std::vector<Engine::Transform*> old = parent->transform()->GetChildren();
    for (Engine::Transform* child : old) {
        // A running slide still drives these transforms, so its tweens are stopped before the
        // objects go. The template must not sit under cellParent, where every child is destroyed.
        Engine::Tweens::Kill(child);
        Engine::Destroy(child->gameObject());
    }
    dailyrewardcelllist.clear();
    // Page 1 starts at entry 30, so the cell of entry 35 lands at position 5; the layout and label
    // methods work with positions.
    const int first = manager->GetMonthId() * DAYS;
    for (int entry = first; entry < first + DAYS; ++entry) {
        const Data::DailyReward* reward = manager->GetDailyReward(entry);
        if (reward == nullptr) return false;
        DailyRewardShopCellView* cell = Engine::Instantiate(cellTemplate, parent->transform());
        cell->gameObject()->SetActive(true);
        dailyrewardcelllist.emplace_back(cell);
        cell->SetData(entry, *reward);
    }
    // Remembered here because the manager's answer moves on to the next day as soon as a reward is
    // collected.
    builtDay = manager->GetDailyRewardToCollect();
    slid = false;
    if (Engine::Image* dot = currentDaysDotImage.Get()) dot->sprite = currentDaysNotCollectedSprite;
    SetDailyRewardsPositions(builtDay);
    UpdateTextVisuals(builtDay, true);
    return true;
}

// Lays the cells out from today rightwards, then corrects today and the day before. With day 5, a
// focus at x 0 and a step of 188, position 5 stands at 0, position 6 at 188 and position 29 at 24
// * 188 = 4512.
void DailyRewardStripView::SetDailyRewardsPositions(int day) {
    const Engine::Vector3 focus = LocalOf(focusDaily);
    const Engine::Vector3 collected = LocalOf(collectedDaily);
    const float s = diffIconXPos;
    for (int k = 0; day + k < CellCount(); ++k) {
        const Engine::Vector3 base = day > 0 ? collected : focus;
        Cell(day + k)->transform()->SetLocalPosition({focus.x + s * static_cast<float>(k), base.y, base.z});
    }
    const DailyRewardsManager* manager = DailyRewardsManager::Instance;
    const bool collectable = manager != nullptr && manager->CanCollectDailyReward();
    if (Engine::GameObject* chest = tutorialGemChestIcon.Get()) chest->SetActive(day == 0);
    if (day > 0) {
        if (DailyRewardShopCellView* before = Cell(day - 1)) {
            before->transform()->SetLocalPosition(collected);
            Dim(*before, DIMMED);
        }
        if (DailyRewardShopCellView* today = Cell(day)) {
            Engine::Vector3 at = today->transform()->localPosition();
            today->transform()->SetLocalPosition({at.x, focus.y + TODAY_Y_LIFT, at.z});
        }
        // A strip built while waiting gets the width that a finished slide leaves.
        SetWidth(progressBar, collectable ? PROGRESS_REACHING_TODAY : PROGRESS_AFTER_COLLECT);
    } else {
        SetWidth(progressBar, PROGRESS_REACHING_TODAY);
    }
    LoopDailyReward(day);
}

// Puts the days before yesterday behind the last cell, so the row continues as a ring. On day 5,
// with the last cell at 4512 and a step of 188, positions 0 to 3 go to 4700, 4888, 5076 and 5264.
// The last cell must be placed first; days 0 and 1 have nothing to move.
void DailyRewardStripView::LoopDailyReward(int day) {
    if (day <= 1 || CellCount() == 0) return;
    const Engine::Vector3 last = Cell(CellCount() - 1)->transform()->localPosition();
    for (int i = 0; i <= day - 2; ++i) {
        Cell(i)->transform()->SetLocalPosition({last.x + diffIconXPos + diffIconXPos * static_cast<float>(i), last.y, last.z});
    }
}

// Labels the strip as built (isInitialize) or as it stands after the slide, one day further on.
// For day 5 the slots read days 5 to 9 when built and 6 to 10 after collecting, since positions
// count from 0 and labels from 1.
void DailyRewardStripView::UpdateTextVisuals(int day, bool isInitialize) {
    // The last day does not slide, so its labels must stay too.
    if (!isInitialize && day == DAYS - 1) return;
    const int shift = isInitialize ? 0 : 1;
    if (isInitialize && day == 0) {
        SetLabel(collectedDay.dayText, LocalizationFacade::GetText("dailyreward_welcome"));
        SetLabel(collectedDay.descriptionText, LocalizationFacade::GetText("tutorial_gem_chest"));
    } else {
        SetLabel(collectedDay.dayText, DayLabel(day + shift));
        SetLabel(collectedDay.descriptionText, DescriptionOf(day - 1 + shift));
    }
    SetLabel(currentDay.dayText, DayLabel(day + 1 + shift));
    SetLabel(currentDay.descriptionText, DescriptionOf(day + shift));
    const Slot* later[] = {&day2, &day3, &day4};
    for (int k = 1; k <= 3; ++k) {
        // Past the page's end the slots show its first days, like the looped cells: day 28 when
        // built gives positions 29, 0 and 1.
        const int position = (day + k + shift) % DAYS;
        SetLabel(later[k - 1]->dayText, DayLabel(position + 1));
        SetLabel(later[k - 1]->descriptionText, DescriptionOf(position));
    }
}

void DailyRewardStripView::SlideDailyRewards(int day) {
    if (slid) return;
    // Set before the last-day return as well, so FollowCollections does not handle the same
    // collection again.
    slid = true;
    if (day == DAYS - 1) {
        if (Engine::Image* dot = currentDaysDotImage.Get()) dot->sprite = currentDaysCollectedSprite;
        return;
    }
    const Engine::Vector3 focus = LocalOf(focusDaily);
    const Engine::Vector3 collected = LocalOf(collectedDaily);
    const float s = diffIconXPos;
    // The tweens below move this cell, so its starting place is read first.
    const Engine::Vector3 last = CellCount() > 0 ? Cell(CellCount() - 1)->transform()->localPosition() : Engine::Vector3{};
    if (DailyRewardShopCellView* today = Cell(day)) {
        Engine::Tweens::Scale(today->transform(), 1, SLIDE_SECONDS);
        Dim(*today, DIMMED);
        Engine::Tweens::LocalMoveY(today->transform(), collected.y + COLLECTED_Y_DROP, SLIDE_SECONDS);
    }
    if (DailyRewardShopCellView* next = Cell(day + 1)) {
        Engine::Tweens::Scale(next->transform(), DailyRewardShopCellView::TODAY_SCALE, SLIDE_SECONDS);
        Engine::Tweens::LocalMoveY(next->transform(), focus.y + TODAY_Y_LIFT, SLIDE_SECONDS);
    }
    if (DailyRewardShopCellView* before = Cell(day - 1)) before->gameObject()->SetActive(false);
    if (Engine::GameObject* chest = tutorialGemChestIcon.Get()) chest->SetActive(false);
    // k = 0 is today, which lands on the left marker; the next day takes today's former place when
    // the two markers are one step apart.
    for (int k = 0; day + k < CellCount(); ++k) {
        Engine::Tweens::LocalMoveX(Cell(day + k)->transform(), collected.x + s * static_cast<float>(k), SLIDE_SECONDS);
    }
    if (Engine::RectTransform* bar = progressBar.Get()) {
        Engine::Tweens::To<float>([bar] { return bar->sizeDelta().x; }, [bar](float w) { bar->SetSizeDelta({w, bar->sizeDelta().y}); },
                                  PROGRESS_AFTER_COLLECT, SLIDE_SECONDS)
            ->SetTarget(bar);
    }
    // Each looped cell moves one step left: position 0 stood at last.x + s and ends at last.x.
    for (int i = 0; i <= day - 2; ++i) {
        Engine::Tweens::LocalMoveX(Cell(i)->transform(), last.x + s * static_cast<float>(i), SLIDE_SECONDS);
    }
}

void DailyRewardStripView::CollectDailyReward(const std::string& collectLocation) {
    DailyRewardsManager* manager = DailyRewardsManager::Instance;
    if (manager == nullptr || !manager->CanCollectDailyReward()) return;
    const int day = builtDay;
    // Refused rewards change nothing, so the strip stays where it is.
    if (!manager->Collect(collectLocation)) return;
    SlideDailyRewards(day);
    UpdateTextVisuals(day, false);
}

Engine::Coroutine DailyRewardStripView::FollowCollections() {
    const auto collectable = [] {
        const DailyRewardsManager* manager = DailyRewardsManager::Instance;
        return manager != nullptr && manager->CanCollectDailyReward();
    };
    auto ready = Engine::WaitUntil(DailyRewardTextsReady);
    co_await ready;
    ComputeStep();
    // Without a full page there is nothing to follow, so a failed build ends the coroutine.
    if (!InitializeDailyRewards()) co_return;
    while (true) {
        auto collected = Engine::WaitUntil([collectable] { return !collectable(); });
        co_await collected;
        if (!slid) {
            SlideDailyRewards(builtDay);
            UpdateTextVisuals(builtDay, false);
        }
        auto nextDay = Engine::WaitUntil(collectable);
        co_await nextDay;
        if (!InitializeDailyRewards()) co_return;
        // The calendar's numbers move on to the day now waiting.
        if (auto* calendar = Controller::DailyRewardsPanelController::Instance) calendar->InitializeDailyRewards();
    }
}

}  // namespace Ondara::Shop::DailyRewards
