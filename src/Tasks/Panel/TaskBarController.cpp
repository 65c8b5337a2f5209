/*
 * Builds a strip of cells, one for each active task, and runs a badge that counts the completed
 * ones. Start waits until the tasks manager reports its tasks loaded, then draws the strip,
 * subscribes to collections and starts the badge loop. From then on a collection rebuilds the
 * cells, while the loop recounts every half second and pulses the badge when the count has
 * changed. Both paths count through StripTasks and CollectableCount, so they use the same set of
 * tasks.
 */
#include "Tasks/Panel/TaskBarController.h"

#include <algorithm>
#include <string>

#include "Engine/Async/Async.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Tasks/Panel/TaskBarCellView.h"
#include "Tasks/Triggers/TasksManager.h"

namespace Ondara::Tasks::UI {

using Triggers::TasksManager;

// Any change to a positive count pulses, a fall included, and zero forgets the last count. Looks
// of 2, 2, 3, 0, 3 from a fresh start return true, false, true, false, true.
bool CollectableBadgeCount::Update(int collectable) {
    if (collectable <= 0) {
        last = 0;
        return false;
    }
    const bool changed = collectable != last;
    last = collectable;
    return changed;
}

std::vector<std::shared_ptr<Model::Task>> TaskBarController::StripTasks() {
    std::vector<std::shared_ptr<Model::Task>> shown;
    const TasksManager* manager = TasksManager::Instance;
    if (manager == nullptr) return shown;
    for (auto& task : manager->GetActiveTasks(true)) {
        if (task != nullptr) shown.push_back(std::move(task));
    }
    return shown;
}

int TaskBarController::CollectableCount(const std::vector<std::shared_ptr<Model::Task>>& tasks) {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const auto& task) {
        return task != nullptr && task->Status == Enums::TaskStatus::COMPLETED;
    }));
}

void TaskBarController::Awake() {
    if (Engine::GameObject* badgeObject = taskCollectableCountParent.Get()) {
        taskCollectableCountParentAnimator = badgeObject->GetComponent<Engine::Animator>();
    }
}

void TaskBarController::Start() { StartWhenTasksLoaded(GetCancellationTokenOnDestroy()).Forget(); }

Engine::Task<void> TaskBarController::StartWhenTasksLoaded(Engine::CancellationToken token) {
    co_await Engine::Async::WaitUntil(
        [] { return TasksManager::Instance != nullptr && TasksManager::Instance->TasksInitialized(); }, token);
    InitializeData();
    // The listener holds a Ref and checks it at each call instead of keeping a plain this, which
    // would dangle once the strip is destroyed.
    Engine::Ref<TaskBarController> self(this);
    collectListener = TasksManager::Instance->OnTaskCollect.Subscribe([self](Model::Task&) {
        if (TaskBarController* strip = self.Get()) strip->InitializeData();
    });
    BadgeLoop(token).Forget();
}

void TaskBarController::OnDestroy() { collectListener.Reset(); }

void TaskBarController::InitializeData() {
    Engine::RectTransform* parent = taskBarCellViewParent.Get();
    const TaskBarCellView* cellTemplate = taskBarCellViewTemplate.Get();
    if (parent == nullptr || cellTemplate == nullptr) return;
    Engine::Transform* holder = parent->transform();
    // The walk stops at 1 because child 0 is the template: with four children it removes 3, 2 and
    // 1. Going down keeps the remaining indexes right even if a child leaves the list at once.
    for (int i = holder->childCount() - 1; i >= 1; --i) {
        // Gone from the layout now, not at the frame's end, so the new cells take their places at once.
        Engine::GameObject* old = holder->GetChild(i)->gameObject();
        old->SetActive(false);
        Engine::Destroy(old);
    }
    const auto tasks = StripTasks();
    for (const auto& task : tasks) {
        TaskBarCellView* cell = Engine::Instantiate(cellTemplate, holder);
        cell->gameObject()->SetActive(true);
        cell->SetData(task);
    }
    ShowBadge(CollectableCount(tasks));
}

void TaskBarController::OpenTasks() {
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator == nullptr) return;
    if (navigator->CheckSceneOpen(PANEL_NAME)) {
        navigator->SceneCloser(false);
        return;
    }
    navigator->OpenScene(navigator->GetScene(PANEL_NAME), true);
    Analytics::AnalyticsManager::AchievementButtonClickEvent.Fire(true, true);
}

void TaskBarController::ToggleArea() {
    Engine::GameObject* area = toggleArea.Get();
    if (area == nullptr) return;
    area->SetActive(!area->activeSelf());
    // The icon is chosen from the state after the flip.
    if (Engine::Image* icon = toggleIcon.Get()) icon->sprite = area->activeSelf() ? shownSprite : hiddenSprite;
}

Engine::Task<void> TaskBarController::BadgeLoop(Engine::CancellationToken token) {
    while (true) {
        co_await Engine::Async::Delay(BADGE_CHECK_SECONDS, Engine::DelayType::SCALED, token);
        const int count = CollectableCount(StripTasks());
        // InitializeData may already have shown this count, but only the loop feeds the badge's
        // memory, so a change still pulses at the next check.
        const bool pulse = badge.Update(count);
        ShowBadge(count);
        if (pulse) PulseBadge();
    }
}

void TaskBarController::ShowBadge(int count) {
    if (Engine::GameObject* badgeObject = taskCollectableCountParent.Get()) badgeObject->SetActive(count > 0);
    if (Engine::UIText* text = taskCollectableCountText.Get(); text != nullptr && count > 0) text->text = std::to_string(count);
}

void TaskBarController::PulseBadge() {
    Engine::Animator* animator = taskCollectableCountParentAnimator.Get();
    if (animator == nullptr) return;
    animator->Play(BADGE_ANIMATION);
    // The animation's look: a swell of the badge.
    Engine::Transform* shape = animator->transform();
    // Checks come 0.5 seconds apart and the tween lasts 0.6, so a second pulse can arrive while
    // the first is still running. The old tween is ended first so that the two do not pull on the
    // same scale.
    Engine::Tweens::Kill(shape, true);
    Engine::Tweens::PunchScale(shape, {0.45f, 0.45f, 0}, 0.6f, 6, 0.5f);
}

}  // namespace Ondara::Tasks::UI
