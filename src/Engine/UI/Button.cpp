/*
 * Passes presses and releases to Selectable before raising its own events, and raises onClick only
 * while the button is interactable.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    onPointerUp.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
