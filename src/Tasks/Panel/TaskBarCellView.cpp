/*
 * Fills a task bar cell with a task's description, progress and colours and keeps it current.
 * SetData stores the task and draws it, and the refresh set up in Start passes the same task back
 * to SetData to pick up new progress. A widget whose reference yields nothing is skipped.
 */
#include "Tasks/Panel/TaskBarCellView.h"

#include "Foundation/ManagerCalls.h"
#include "Tasks/Panel/TaskTexts.h"
#include "Tasks/Panel/TaskViewRefresh.h"
#include "Tasks/Triggers/TasksManager.h"

namespace Ondara::Tasks::UI {

using Triggers::TasksManager;

void TaskBarCellView::SetData(std::shared_ptr<Model::Task> shown) {
    // Stored before the checks, so a cell that gets its task while there is no manager can still
    // be filled by a later refresh.
    task = std::move(shown);
    const TasksManager* manager = TasksManager::Instance;
    if (task == nullptr || manager == nullptr) return;
    const auto progress = TaskTexts::Shown(manager->GetTaskProgress(*task));
    const bool completed = task->Status == Enums::TaskStatus::COMPLETED;
    const Engine::Color textColor = completed ? activeTextColor : passiveTextColor;
    if (Engine::UIText* text = descriptionText.Get()) {
        text->text = TaskTexts::Description(*task, false);
        text->color = textColor;
    }
    if (Engine::UIText* text = progressText.Get()) {
        text->text = TaskTexts::ProgressText(progress);
        text->color = textColor;
    }
    if (Engine::Slider* bar = progressBar.Get()) {
        bar->SetMaxValue(progress.second);
        bar->SetValue(progress.first);
        bar->gameObject()->SetActive(!completed);
    }
    if (Engine::Image* background = backgroundImage.Get()) background->color = completed ? activeBackgroundColor : passiveBackgroundColor;
}

void TaskBarCellView::OpenTaskPanel() { ManagerCalls::OpenScene("tasksPanel", 0, true); }

void TaskBarCellView::Start() {
    // Both lambdas capture this, so the refresh must not outlive the cell; the destroy token is
    // passed for that.
    RefreshEvery(
        REFRESH_SECONDS, [this] { return gameObject()->activeInHierarchy() && task != nullptr; }, [this] { SetData(task); },
        "[TaskBarCellView] ", GetCancellationTokenOnDestroy())
        .Forget();
}

// Points the copy's references at its own widgets. A widget field added to the cell needs a line
// here as well.
void TaskBarCellView::OnCloned(const Engine::CloneMap& map) {
    descriptionText = map.Map(descriptionText);
    progressBar = map.Map(progressBar);
    progressText = map.Map(progressText);
    backgroundImage = map.Map(backgroundImage);
}

}  // namespace Ondara::Tasks::UI
