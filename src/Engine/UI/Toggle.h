#pragma once

#include "Engine/UI/ControlEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// An on/off switch flipped by a tap; graphic (a check mark) shows while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> graphic;
    ControlEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Show(bool instant);

    bool on = true;
};

}  // namespace Engine
