/*
 * Derives a control's state from its press flag and whether it may take input, then fades the
 * target graphic to that state's tint. Pointer events, SetInteractable and the per-frame Update
 * lead to UpdateSelectionState, which acts only on a change; enabling and disabling apply the look
 * at once.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/UI/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (isInteractable == value) return;
    isInteractable = value;
    // Drops the press, so the control doesn't return as PRESSED when it is made interactable
    // again.
    if (!value) pointerDown = false;
    if (isActiveAndEnabled()) UpdateSelectionState(false);
}

bool Selectable::IsInteractable() const { return isInteractable && groupsAbove.AllowsInteraction(*gameObject()); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    state = Evaluate();
    DoStateTransition(state, true);
}

void Selectable::OnDisable() {
    pointerDown = false;
    state = SelectionState::NORMAL;
    DoStateTransition(state, true);
}

void Selectable::Update() { UpdateSelectionState(false); }

void Selectable::OnCloned(const CloneMap& map) { targetGraphic = map.Map(targetGraphic); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown = true;
    UpdateSelectionState(false);
}

// Clears the press even when input is no longer allowed, or the control would come back pressed.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    UpdateSelectionState(false);
}

Selectable::SelectionState Selectable::Evaluate() const {
    // Checked first, so a blocked control looks disabled even while held.
    if (!IsInteractable()) return SelectionState::DISABLED;
    return pointerDown ? SelectionState::PRESSED : SelectionState::NORMAL;
}

void Selectable::UpdateSelectionState(bool instant) {
    const SelectionState next = Evaluate();
    // Update comes here each frame; without this test the fade would start over every time.
    if (next == state) return;
    state = next;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState newState, bool instant) {
    if (transition != Transition::COLOR_TINT) return;
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    Color tint = colors.normalColor;
    switch (newState) {
        case SelectionState::NORMAL: tint = colors.normalColor; break;
        case SelectionState::HIGHLIGHTED: tint = colors.highlightedColor; break;
        case SelectionState::PRESSED: tint = colors.pressedColor; break;
        case SelectionState::SELECTED: tint = colors.selectedColor; break;
        case SelectionState::DISABLED: tint = colors.disabledColor; break;
    }
    graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
}

}  // namespace Engine
