/*
 * Sends a click, after the base button has handled it, to the row it belongs to, and remaps that
 * row when cloned, so a copy acts on its own row.
 */
#include "Interface/Shipping/ShippingCellButton.h"

#include "Interface/Shipping/ShippingCellView.h"

namespace Ondara {

void ShippingCellButton::OnPointerClick(Engine::PointerEventData& data) {
    Button::OnPointerClick(data);
    ShippingCellView* row = view.Get();
    if (row == nullptr || !IsInteractable()) return;
    if (action == Action::OPEN_BUY_PANEL) {
        row->OpenBuyPanel();
    } else {
        row->BuyVehicle();
    }
}

void ShippingCellButton::OnCloned(const Engine::CloneMap& map) {
    Button::OnCloned(map);
    view = map.Map(view);
}

}  // namespace Ondara
