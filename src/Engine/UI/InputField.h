#pragma once

#include <string>

#include "Engine/UI/ControlEvent.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIText.h"

namespace Engine {

// A one-line text entry. A tap focuses it (when interactable); while focused
// it takes the frame's typed text and keys from Input: backspace deletes the
// last character, return ends the edit, escape ends it restoring the text it
// had when focused. A tap elsewhere also ends the edit; onEndEdit then runs
// with the text. characterLimit counts characters (UTF-8 code points), 0: none.
class InputField : public Selectable, public PointerClickHandler, public DeselectHandler {
public:
    Ref<UIText> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;
    ControlEvent<const std::string&> onValueChanged;
    ControlEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Cut to characterLimit; raises onValueChanged when it changes.
    void SetText(std::string text);

    bool isFocused() const { return focused; }
    void ActivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Store(std::string text, bool notify);
    void Show();
    void EndEdit();

    std::string value;
    std::string valueAtFocus;
    bool focused = false;
};

}  // namespace Engine
