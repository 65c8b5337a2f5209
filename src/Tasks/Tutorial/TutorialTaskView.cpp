/*
 * Polls the task that TasksManager holds for the tutorial category and writes it into the card.
 * Start launches a loop that sleeps, then calls Refresh if the card's object is active; Refresh
 * looks the task up and hands it to SetData, which fills the description, bar and progress label.
 * Nothing here listens for changes, so new progress shows at the next pass.
 */
#include "Tasks/Tutorial/TutorialTaskView.h"

#include "Economy/Widgets/SliderPercentageBar.h"
#include "Engine/Async/Async.h"
#include "Engine/Async/CancellationToken.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Tasks/Panel/TaskTexts.h"
#include "Tasks/Triggers/TasksManager.h"

namespace Ondara::Tasks::UI {

void TutorialTaskView::Start() { RefreshLoop().Forget(); }

Engine::Task<void> TutorialTaskView::RefreshLoop() {
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // The object can be destroyed during the wait, so self is tested again after it. Cancellation
    // arrives as an exception and simply ends the loop.
    Engine::Ref<TutorialTaskView> self(this);
    try {
        while (self) {
            auto wait = Engine::Async::Delay(REFRESH_SECONDS, Engine::DelayType::SCALED, token);
            co_await wait;
            if (self && self->gameObject()->activeInHierarchy()) self->Refresh();
        }
    } catch (const Engine::OperationCanceledException&) {
    }
}

void TutorialTaskView::Refresh() {
    const Triggers::TasksManager* tasks = Triggers::TasksManager::Instance;
    if (tasks == nullptr) return;
    // With no active task the card keeps what it showed last.
    if (auto active = tasks->GetActiveTask(Triggers::TasksManager::TUTORIAL_CATEGORY)) SetData(active);
}

void TutorialTaskView::SetData(const std::shared_ptr<Model::Task>& shownTask) {
    task = shownTask;
    const Triggers::TasksManager* tasks = Triggers::TasksManager::Instance;
    if (task == nullptr || tasks == nullptr) return;
    // A multiplier task reads as launches: each launch is what raises it.
    const bool multiplier = task->Trigger != nullptr && task->Trigger->Name == Enums::TaskTriggerType::TotalMultiplier;
    const std::string key = multiplier ? std::string("ach_rocketLaunchCount") : TaskTexts::DescriptionKey(*task);
    if (Engine::UIText* description = descriptionText.Get()) description->text = TaskTexts::Description(*task, key, false);
    // The first number is the progress shown and the second the amount necessary, so the second
    // becomes the bar's maximum.
    const std::pair<float, float> progress = TaskTexts::Shown(tasks->GetTaskProgress(*task));
    if (SliderPercentageBar* bar = taskViewSlider.Get()) {
        bar->maxPercentage = progress.second;
        bar->percentage = progress.first;
    }
    if (Engine::UIText* label = progressText.Get()) label->text = TaskTexts::ProgressText(progress);
}

void TutorialTaskView::OpenTaskPanel() {
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator == nullptr) return;
    if (auto panel = navigator->GetScene("tasksPanel")) navigator->OpenScene(panel, true);
}

}  // namespace Ondara::Tasks::UI
