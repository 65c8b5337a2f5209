#pragma once

#include <map>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

class GameObject;
class InputState;
class Runtime;
class UISystem;

// Routes the frame's pointer events to the UI, at the start of the frame,
// right after the input state is updated: a press goes to the topmost raycast
// target under the pointer (canvas sorting order, then hierarchy order; inactive
// objects, disabled graphics and groups that let taps through are skipped), and
// from there to the nearest object up the hierarchy that takes that event (see
// PointerEventData.h). A click needs press and release on the same object and
// no drag taken by another object; a drag starts once the pointer has moved
// DRAG_THRESHOLD pixels. Whether a pointer was over the UI is kept for the
// frame, so code that handles taps on the world can leave alone those the UI took.
// Walking the UI for that costs: it is done at the start of the frame only for
// pointers that moved or are down; for a mouse at rest, on the first question.
class EventSystem {
public:
    // After InputState's hook: the state is this frame's when the routing runs.
    static constexpr int INPUT_HOOK_ORDER = 0;
    static constexpr float DRAG_THRESHOLD = 8;  // logical pixels

    // The runtime's event system; the first call has it route every frame.
    static EventSystem& Of(Runtime& runtime);
    static EventSystem& Current();

    // Whether the primary pointer (the mouse, or the first finger) was over a
    // raycast target of the UI this frame.
    static bool IsPointerOverUI();
    // The same for one pointer: InputState::MOUSE_POINTER or a finger id.
    static bool IsPointerOverUI(int pointerId);
    // Whether this frame's wheel turn went to the UI (a list under the mouse), not the world.
    static bool IsScrollTakenByUI();

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    // Selects an object (null: none); the previous one is told it lost the selection.
    void SetSelectedGameObject(GameObject* object);
    // Set by a focused text field, so a front end can show its keyboard.
    bool textInputWanted() const { return wantsText; }
    void SetTextInputWanted(bool value) { wantsText = value; }

    void Process(const InputState& input, const UISystem& ui);

private:
    struct PointerState {
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void Down(int pointerId, Vector2 position, GameObject* hit);
    void Move(int pointerId, Vector2 position);
    void Up(int pointerId, Vector2 position, GameObject* hit, bool cancelled);
    void Wheel(const InputState& input, const UISystem& ui);
    static PointerEventData DataOf(int pointerId, const PointerState& state, Vector2 position, GameObject* hit);

    std::map<int, PointerState> pointers;
    std::map<int, bool> overUI;
    // The mouse at rest: answered on the first question of a frame, from the UI as it is then.
    mutable std::optional<bool> restingMouseOverUI;
    const InputState* lastInput = nullptr;
    const UISystem* lastUi = nullptr;
    Ref<GameObject> selected;
    bool wantsText = false;
    bool scrollTaken = false;
    bool installed = false;
};

}  // namespace Engine
