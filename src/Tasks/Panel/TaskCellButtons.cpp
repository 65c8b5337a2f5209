/*
 * Turns a tap on a button into a call on the view it refers to, once the base button has handled
 * the tap and only while the button is interactable and the view exists.
 */
#include "Tasks/Panel/TaskCellButtons.h"

namespace Ondara::Tasks::UI {

void TaskBarCellButton::OnPointerClick(Engine::PointerEventData& data) {
    Button::OnPointerClick(data);
    if (TaskBarCellView* cell = view.Get(); cell != nullptr && IsInteractable()) cell->OpenTaskPanel();
}

void TaskBarCellButton::OnCloned(const Engine::CloneMap& map) {
    Button::OnCloned(map);
    // Unmapped, a copy would act on the template's view.
    view = map.Map(view);
}

void TaskCollectButton::OnPointerClick(Engine::PointerEventData& data) {
    Button::OnPointerClick(data);
    if (Panels::Tasks::View::TaskCellView* row = view.Get(); row != nullptr && IsInteractable()) row->Collect();
}

void TaskCollectButton::OnCloned(const Engine::CloneMap& map) {
    Button::OnCloned(map);
    view = map.Map(view);
}

}  // namespace Ondara::Tasks::UI
