/*
 * Draws one task as a panel row and carries out its collection. SetData stores the task and Draw
 * paints it; a refresh each second and OnEnable bring the row up to date through the same Draw.
 * Collect plays the finish animation, waits until its end event clears completedAnimationRunning
 * or a timeout passes, then hands the task to the manager and has the panel rebuild its rows.
 * SetData reads the last collected category from the manager to give one row the entry animation.
 */
#include "Tasks/Panel/TaskCellView.h"

#include <exception>
#include <stdexcept>

#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Foundation/ManagerCalls.h"
#include "Tasks/Panel/TaskPanelController.h"
#include "Tasks/Panel/TaskTexts.h"
#include "Tasks/Panel/TaskViewRefresh.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"

namespace Ondara::Panels::Tasks::View {

namespace {

using Ondara::Tasks::Enums::TaskRewardType;
using Ondara::Tasks::Enums::TaskStatus;
using Ondara::Tasks::Triggers::TasksManager;
using Ondara::Tasks::Tutorial::TutorialUtils;
namespace TaskTexts = Ondara::Tasks::UI::TaskTexts;

constexpr float ENTRY_OFFSET = 180;
constexpr float ENTRY_SECONDS = 0.35f;

// Does nothing when the tutorial helper or its blocker is absent, so collection also works without
// them.
void SetBlocker(bool shown) {
    if (TutorialUtils* utils = TutorialUtils::Instance) {
        if (Engine::GameObject* blocker = utils->fingerBlocker.Get()) blocker->SetActive(shown);
    }
}

void Paint(const Engine::Ref<Engine::UIText>& text, const Engine::Color& color) {
    if (Engine::UIText* shown = text.Get()) shown->color = color;
}

}  // namespace

void TaskCellView::Awake() {
    if (Engine::Animator* animator = taskCellViewAnimator.Get()) {
        // The animator keeps this callback, so it holds a Ref and checks that the row still
        // exists; events with other names are ignored.
        Engine::Ref<TaskCellView> self(this);
        animator->onEvent = [self](const std::string& name) {
            if (TaskCellView* row = self.Get(); row != nullptr && name == FINISH_END_EVENT) row->SetCompletedAnimationRunning(false);
        };
    }
}

void TaskCellView::Start() {
    Ondara::Tasks::UI::RefreshEvery(
        REFRESH_SECONDS,
        [this] { return gameObject()->activeInHierarchy() && task != nullptr && task->Status != TaskStatus::COLLECTED; },
        [this] { SetData(task); }, "[TaskCellView] ", GetCancellationTokenOnDestroy())
        .Forget();
}

void TaskCellView::OnEnable() {
    // The panel was closed while the finish animation ran: start the rows afresh.
    if (completedAnimationRunning && TaskPanelController::Instance != nullptr) {
        TaskPanelController::Instance->InitializeScroller();
        return;
    }
    // A panel opened shows where its tasks stand now, not a second ago.
    if (task == nullptr || task->Status == TaskStatus::COLLECTED) return;
    // Draw is called rather than SetData, so opening the panel does not start the entry animation.
    // An exception is logged here instead of leaving OnEnable.
    try {
        Draw();
    } catch (const std::exception& error) {
        Engine::Log::Error("[TaskCellView] " + std::string(error.what()));
    }
}

void TaskCellView::SetData(std::shared_ptr<Ondara::Tasks::Model::Task> shown) {
    task = std::move(shown);
    TasksManager* manager = TasksManager::Instance;
    if (task == nullptr || manager == nullptr) return;
    Draw();
    // Only the first row of the category collected last comes in with the entry animation.
    if (manager->LastCollectedTaskCategory != nullptr && manager->LastCollectedTaskCategory == task->Category) {
        PlayAnimation(ENTRY_ANIMATION);
        // The categories are compared by pointer, so a fresh object matches no task and the
        // animation is not repeated at the next one-second refresh.
        manager->LastCollectedTaskCategory = std::make_shared<Ondara::Tasks::Model::TaskCategory>();
    }
}

void TaskCellView::Draw() {
    const TasksManager* manager = TasksManager::Instance;
    if (task == nullptr || manager == nullptr) return;
    const auto progress = TaskTexts::Shown(manager->GetTaskProgress(*task));
    if (Engine::UIText* name = taskNameText.Get()) name->text = TaskTexts::Description(*task, true);
    if (SliderPercentageBar* bar = progressBar.Get()) {
        bar->updateText = false;
        bar->percentage = progress.first;
        bar->maxPercentage = progress.second;
        if (Engine::GameObject* text = bar->sliderText.Get()) {
            if (auto* label = text->GetComponent<Engine::UIText>()) label->text = TaskTexts::ProgressText(progress);
        }
    }
    if (Engine::UIText* reward = rewardText.Get()) reward->text = TaskTexts::Amount(task->Reward.RewardAmount);
    std::string icon;
    // An unknown type throws here, after the name, bar and amount are written but before the
    // picture, button, colours and backgrounds change.
    switch (task->Reward.RewardType) {
        case TaskRewardType::MONEY: icon = moneyRewardSprite; break;
        case TaskRewardType::GEM: icon = gemRewardSprite; break;
        case TaskRewardType::SCIENCE_POINT: icon = sciencePointRewardSprite; break;
        default: throw std::out_of_range("rewardType");
    }
    if (Engine::Image* image = rewardImage.Get()) image->sprite = icon;

    const bool completed = task->Status == TaskStatus::COMPLETED;
    if (Engine::Button* button = collectButton.Get()) {
        if (auto* face = button->gameObject()->GetComponent<Engine::Image>()) face->sprite = completed ? activeButtonSprite : disabledButtonSprite;
    }
    const Engine::Color textColor = completed ? activeTextColor : passiveTextColor;
    Paint(taskNameText, textColor);
    Paint(rewardText, textColor);
    if (SliderPercentageBar* bar = progressBar.Get(); bar != nullptr && bar->sliderText) {
        if (auto* label = bar->sliderText->GetComponent<Engine::UIText>()) label->color = textColor;
    }
    if (Engine::GameObject* active = activeBackground.Get()) active->SetActive(completed);
    if (Engine::GameObject* passive = passiveBackground.Get()) passive->SetActive(!completed);
}

void TaskCellView::Collect() { CollectAsync(GetCancellationTokenOnDestroy()).Forget(); }

Engine::Task<void> TaskCellView::CollectAsync(Engine::CancellationToken token) {
    // SetData can give the row another task during the wait, so the tapped one is held in a local
    // and collected at the end.
    const std::shared_ptr<Ondara::Tasks::Model::Task> collected = task;
    if (collected == nullptr || collecting) co_return;
    if (collected->Status != TaskStatus::COMPLETED) {
        ManagerCalls::PlaySound("lowfunds");
        co_return;
    }
    // This flag turns away further taps during the wait, so the task is not handed over twice.
    collecting = true;
    SetBlocker(true);
    // The running flag goes up before the animation starts. Raised afterwards, it could overwrite
    // an end event that had already come, and the wait would run to its timeout.
    SetCompletedAnimationRunning(true);
    PlayAnimation(FINISH_ANIMATION);
    const double until = Engine::Detail::ClockSeconds(Engine::DelayType::UNSCALED) + FINISH_TIMEOUT_SECONDS;
    Engine::Ref<TaskCellView> self(this);
    auto finished = Engine::Async::WaitUntil(
        [self, until] {
            const TaskCellView* row = self.Get();
            return row == nullptr || !row->CompletedAnimationRunning() ||
                   Engine::Detail::ClockSeconds(Engine::DelayType::UNSCALED) >= until;
        },
        token);
    co_await finished;
    // An animation that never signals its end holds the player no longer.
    SetCompletedAnimationRunning(false);
    collecting = false;
    SetBlocker(false);
    // Rewards come first, so the rebuilt rows read the state that collecting leaves.
    if (TasksManager* manager = TasksManager::Instance) manager->CollectRewards(*collected);
    if (TaskPanelController* panel = TaskPanelController::Instance) panel->InitializeScroller();
}

void TaskCellView::PlayAnimation(const std::string& name) {
    Engine::Animator* animator = taskCellViewAnimator.Get();
    if (animator == nullptr) return;
    animator->Play(name);
    // The animations' look, on the animated object.
    Engine::Transform* shape = animator->transform();
    // A tween still running is ended first, or it would go on moving the object against the new
    // one.
    Engine::Tweens::Kill(shape, true);
    if (name == FINISH_ANIMATION) {
        Engine::Tweens::PunchScale(shape, {0.08f, 0.08f, 0}, 0.6f, 6, 0.5f);
        return;
    }
    // Any name but the finish one takes this path. The object jumps to x 180, keeping y and z,
    // then slides to 0 in 0.35 seconds while its CanvasGroup, if it has one, fades in from 0.
    Engine::Vector3 at = shape->localPosition();
    shape->SetLocalPosition({ENTRY_OFFSET, at.y, at.z});
    Engine::Tweens::LocalMoveX(shape, 0, ENTRY_SECONDS);
    if (auto* group = animator->gameObject()->GetComponent<Engine::CanvasGroup>()) {
        Engine::Tweens::Kill(group, true);
        group->alpha = 0;
        Engine::Tweens::Fade(group, 1, ENTRY_SECONDS);
    }
}

// A copied row starts with references to the template's objects; mapping them makes it draw and
// animate its own. A new reference to an object inside the row needs a line here too.
void TaskCellView::OnCloned(const Engine::CloneMap& map) {
    taskNameText = map.Map(taskNameText);
    rewardText = map.Map(rewardText);
    rewardImage = map.Map(rewardImage);
    progressBar = map.Map(progressBar);
    collectButton = map.Map(collectButton);
    activeBackground = map.Map(activeBackground);
    passiveBackground = map.Map(passiveBackground);
    taskCellViewAnimator = map.Map(taskCellViewAnimator);
}

}  // namespace Ondara::Panels::Tasks::View
