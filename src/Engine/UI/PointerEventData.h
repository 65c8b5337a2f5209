#pragma once

#include "Engine/Core/Vector2.h"

namespace Engine {

class GameObject;

// One pointer as the UI sees it, handed to the handlers below. Positions are
// logical screen pixels, origin top left, y down.
struct PointerEventData {
    int pointerId = 0;  // InputState::MOUSE_POINTER or a finger id
    Vector2 position;
    Vector2 delta;  // since the previous event of this pointer
    Vector2 pressPosition;
    GameObject* pointerCurrentRaycast = nullptr;  // the object of the graphic under the pointer
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    Vector2 scrollDelta;  // wheel notches this frame, y positive up
};

// Components take pointer events by deriving from these. The event system
// gives each event to the first object, from the one hit up through its
// parents, that has an enabled component taking it, and there to every such
// component.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and release on the same object, without a drag taken by another.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press (after the pressed object heard it), before any drag: a gliding list stops here.
    virtual void OnInitializePotentialDrag(PointerEventData& data) { (void)data; }
    virtual void OnBeginDrag(PointerEventData& data) { (void)data; }
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& data) { (void)data; }
};

// The mouse wheel turned over the object.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// The selected object (a focused input field) hears when another press takes the selection away.
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine
