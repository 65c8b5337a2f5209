/*
 * Holds an on/off state and shows it by fading a graphic in or out; a tap goes through SetIsOn,
 * which notifies after the state and the fade are set.
 */
#include "Engine/UI/Toggle.h"

namespace Engine {

namespace {
constexpr float FADE_SECONDS = 0.1f;
}

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    // Fades while the toggle is active and enabled, and otherwise jumps straight to the end state.
    Show(!isActiveAndEnabled());
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show(true);
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    graphic = map.Map(graphic);
}

void Toggle::Show(bool instant) {
    if (Graphic* mark = graphic.Get()) mark->CrossFadeAlpha(on ? 1.0f : 0.0f, instant ? 0.0f : FADE_SECONDS, true);
}

}  // namespace Engine
