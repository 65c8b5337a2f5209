/*
 * Feeds a recycled list with one row per task that can still be shown. Start waits for the task
 * manager to finish loading, registers this controller as the list's data source and then fills
 * panelData and reloads. From then on the list calls back for the count, the height and the row
 * itself, and the count and rows come from panelData as it was last filled.
 */
#include "Tasks/Panel/TaskPanelController.h"

#include <exception>
#include <string>

#include "Engine/Async/Async.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Tasks/Panel/TaskCellView.h"
#include "Tasks/Triggers/TasksManager.h"

namespace Ondara::Panels::Tasks::Controller {

using Ondara::Tasks::Triggers::TasksManager;

void TaskPanelController::Start() { StartWhenTasksLoaded(GetCancellationTokenOnDestroy()).Forget(); }

Engine::Task<void> TaskPanelController::StartWhenTasksLoaded(Engine::CancellationToken token) {
    co_await Engine::Async::WaitUntil(
        [] { return TasksManager::Instance != nullptr && TasksManager::Instance->TasksInitialized(); }, token);
    if (Engine::RecycledList* list = scroller.Get()) {
        list->SetDataSource(this);
        sourceSet = true;
    }
    InitializeScroller();
}

void TaskPanelController::InitializeScroller() {
    panelData.clear();
    if (const TasksManager* manager = TasksManager::Instance) {
        for (auto& task : manager->GetActiveTasks(true)) {
            // Empty category slots arrive as null and are dropped, so a row index is a position in
            // panelData, not among the categories: with active tasks A, none, B, task B is row 1.
            if (task != nullptr && task->Status != Ondara::Tasks::Enums::TaskStatus::COLLECTED) panelData.push_back(std::move(task));
        }
    }
    Engine::RecycledList* list = scroller.Get();
    // A call made before the data source is registered just fills panelData; StartWhenTasksLoaded
    // calls again once it is set.
    if (list != nullptr && sourceSet) list->ReloadData();
}

int TaskPanelController::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(panelData.size()); }

float TaskPanelController::GetCellViewSize(Engine::RecycledList&, int) {
    const View::TaskCellView* row = taskCellView.Get();
    // The height is read from the template, so it is the same at each index.
    return row != nullptr ? Engine::RectTransform::Of(row->gameObject())->size().y : 0;
}

Engine::RecycledCellView* TaskPanelController::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    auto* row = static_cast<View::TaskCellView*>(list.GetCellView(taskCellView.Get()));
    if (row == nullptr) return nullptr;
    row->gameObject()->SetName("Task Cell " + std::to_string(dataIndex));
    if (dataIndex < 0 || dataIndex >= static_cast<int>(panelData.size())) return row;
    try {
        row->SetData(panelData[static_cast<std::size_t>(dataIndex)]);
    } catch (const std::exception& error) {
        // A task that cannot be measured keeps its row as last drawn.
        Engine::Log::Error("[TaskPanelController] " + std::string(error.what()));
    }
    return row;
}

}  // namespace Ondara::Panels::Tasks::Controller
