#pragma once

#include <memory>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/RecycledList.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Panels::Tasks::View {
class TaskCellView;
}

namespace Ondara::Panels::Tasks::Controller {

// The tasks panel ("tasksPanel"): one row per category's active task that is
// not yet collected, in category order, in a recycled list.
class TaskPanelController : public Engine::SceneSingleton<TaskPanelController>, public Engine::RecycledListDataSource {
public:
    Engine::Ref<Engine::RecycledList> scroller;
    Engine::Ref<View::TaskCellView> taskCellView;  // the row template
    std::vector<std::shared_ptr<Ondara::Tasks::Model::Task>> panelData;

    // The rows afresh from the task manager, then the list reloaded once it is set up.
    void InitializeScroller();

    int GetNumberOfCells(Engine::RecycledList& list) override;
    float GetCellViewSize(Engine::RecycledList& list, int dataIndex) override;
    Engine::RecycledCellView* GetCellView(Engine::RecycledList& list, int dataIndex, int cellIndex) override;

protected:
    void Start() override;

private:
    Engine::Task<void> StartWhenTasksLoaded(Engine::CancellationToken token);
    bool sourceSet = false;
};

}  // namespace Ondara::Panels::Tasks::Controller

namespace Ondara::Panels::Tasks::View {
using Controller::TaskPanelController;
}
