/*
 * Turns a click on a research row's info button into that row's info panel, and points cloned
 * buttons at their own row.
 */
#include "Interface/Research/ResearchInfoButton.h"

#include "Interface/Research/ResearchCellView.h"

namespace Ondara {

void ResearchInfoButton::OnPointerClick(Engine::PointerEventData& data) {
    Button::OnPointerClick(data);
    if (ResearchCellView* row = view.Get(); row != nullptr && IsInteractable()) row->OpenInfoPanel();
}

void ResearchInfoButton::OnCloned(const Engine::CloneMap& map) {
    Button::OnCloned(map);
    view = map.Map(view);
}

}  // namespace Ondara
