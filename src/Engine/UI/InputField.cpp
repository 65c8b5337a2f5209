/*
 * Edits a line of text while focused. Update gathers the frame's keys into a new text and passes
 * it to Store, which cuts it, shows it and reports a change. Focus is tied to the EventSystem's
 * selection: losing that, being disabled or no longer being interactable ends the edit through
 * EndEdit.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx; in C3 A9 only A9 matches.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most limit code points of text (all of it when limit is 0 or less).
std::string Cut(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Stops at the first byte of the character past the limit, so none is split: "aéb" with
        // limit 2 is cut at byte 3 and leaves "aé".
        if (count == limit) {
            text.resize(i);
            break;
        }
        ++count;
    }
    return text;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) { Store(std::move(text), true); }

void InputField::Store(std::string text, bool notify) {
    text = Cut(std::move(text), characterLimit);
    // Compared after the cut, so typing into a full field raises no event.
    if (text == value) return;
    value = std::move(text);
    Show();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::Show() {
    if (UIText* shown = textComponent.Get()) shown->text = value;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(value.empty());
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable() || !isActiveAndEnabled()) return;
    focused = true;
    valueAtFocus = value;
    EventSystem& events = EventSystem::Current();
    // Selecting comes first: a field that loses the selection here ends its edit and switches text
    // input off, which the next line must override.
    events.SetSelectedGameObject(gameObject());
    events.SetTextInputWanted(true);
}

void InputField::EndEdit() {
    // Cleared before the selection is dropped, since that calls OnDeselect, which would otherwise
    // end the edit a second time.
    focused = false;
    if (Runtime* runtime = Runtime::Current()) {
        EventSystem& events = EventSystem::Of(*runtime);
        events.SetTextInputWanted(false);
        if (events.currentSelectedGameObject() == gameObject()) events.SetSelectedGameObject(nullptr);
    }
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    if (focused) EndEdit();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    if (focused) EndEdit();
    Selectable::OnDisable();
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
    focused = false;
}

void InputField::Update() {
    Selectable::Update();
    if (!focused) return;
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    if (Input::GetKeyDown(Key::ESCAPE)) {
        Store(valueAtFocus, true);
        EndEdit();
        return;
    }
    std::string next = value;
    // The unsigned cast lets UTF-8 bytes from 0x80 up through; as signed chars they would be
    // negative and dropped.
    for (char c : Input::inputString()) {
        // Control characters are keys, not text.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) next.push_back(c);
    }
    // Backspace applies after the frame's typed text, and return after the store, so onEndEdit
    // gets the finished text.
    if (Input::GetKeyDown(Key::BACKSPACE)) RemoveLastCharacter(next);
    Store(std::move(next), true);
    if (Input::GetKeyDown(Key::RETURN)) EndEdit();
}

}  // namespace Engine
