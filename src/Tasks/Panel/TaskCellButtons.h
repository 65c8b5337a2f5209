#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Tasks/Panel/TaskBarCellView.h"
#include "Tasks/Panel/TaskCellView.h"

namespace Ondara::Tasks::UI {

// A tap on a strip cell opens the tasks panel; copies of the template keep their own cell.
class TaskBarCellButton : public Engine::Button {
public:
    Engine::Ref<TaskBarCellView> view;
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

// A panel row's collect button; copies of the row template keep their own row.
class TaskCollectButton : public Engine::Button {
public:
    Engine::Ref<Panels::Tasks::View::TaskCellView> view;
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Tasks::UI
