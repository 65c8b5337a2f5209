#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Color.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

// The base of the controls: whether they take input, and the tint of their
// target graphic in each state. A touch screen has no hover, so HIGHLIGHTED
// and SELECTED are never entered here; subclasses that map states may still
// name them.
class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };
    enum class Transition { NONE, COLOR_TINT };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor = Color::FromBytes(245, 245, 245);
        Color pressedColor = Color::FromBytes(200, 200, 200);
        Color selectedColor = Color::FromBytes(245, 245, 245);
        Color disabledColor = Color::FromBytes(200, 200, 200, 128);
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    Transition transition = Transition::COLOR_TINT;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value);
    // interactable, and no canvas group above forbids it.
    bool IsInteractable() const;

    SelectionState currentSelectionState() const { return state; }
    bool isPointerDown() const { return pointerDown; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the look in step with the groups above; an override calls Selectable::Update.
    void Update() override;
    void UpdateSelectionState(bool instant);
    void OnCloned(const CloneMap& map) override;
    // Applies a state's look; the default tints the target graphic.
    virtual void DoStateTransition(SelectionState newState, bool instant);

private:
    SelectionState Evaluate() const;

    bool isInteractable = true;
    bool pointerDown = false;
    mutable CanvasGroup::Chain groupsAbove;  // asked every frame by Update
    SelectionState state = SelectionState::NORMAL;
};

}  // namespace Engine
