#pragma once

#include "Engine/UI/ControlEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A tappable control. onClick runs for a click while interactable.
// onPointerDown and onPointerUp run for every press and release, interactable
// or not, as the press and release bindings of a HUD button need; a tap on a
// disabled button also reaches every other click handler on its object, so a
// refusal sound can be played there.
class Button : public Selectable, public PointerClickHandler {
public:
    ControlEvent<> onClick;
    ControlEvent<> onPointerDown;
    ControlEvent<> onPointerUp;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine
