/*
 * Passes a click on to a plain function that acts on the bound view.
 */
#include "LiveOps/Shop/ShopCellButton.h"

namespace Ondara::Shop {

void ShopCellButton::OnPointerClick(Engine::PointerEventData& data) {
    Button::OnPointerClick(data);
    Engine::Behaviour* target = view.Get();
    if (target != nullptr && action != nullptr && IsInteractable()) action(*target);
}

void ShopCellButton::OnCloned(const Engine::CloneMap& map) {
    Button::OnCloned(map);
    // Without this a copy's click would act on the template's view.
    view = map.Map(view);
}

}  // namespace Ondara::Shop
