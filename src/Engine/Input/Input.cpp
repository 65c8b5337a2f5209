/*
 * Forwards static calls to the InputState of the current runtime, looked up afresh each time so
 * that nothing is cached across runtimes. The Simulate calls feed the pending side of that state,
 * and the getters read the side that BeginFrame fills, so simulated input becomes readable only
 * after the next BeginFrame.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

InputState& Input::State() { return InputState::Of(Runtime::Require()); }

Vector2 Input::mousePosition() { return State().mousePosition(); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
bool Input::mousePresent() { return State().mousePresent(); }
int Input::touchCount() { return State().touchCount(); }

Touch Input::GetTouch(int index) {
    // Copying the touch out spares callers a pointer into a list that the next BeginFrame changes.
    // The default touch has phase BEGAN, so check the index against touchCount() before trusting
    // the phase.
    const Touch* touch = State().GetTouch(index);
    return touch != nullptr ? *touch : Touch{};
}

std::string Input::inputString() { return State().inputString(); }
bool Input::GetKeyDown(Key key) { return State().GetKeyDown(key); }

void Input::SimulatePointerDown(float x, float y) { State().FeedMouseDown({x, y}); }
void Input::SimulatePointerMove(float x, float y) { State().FeedMouseMove({x, y}); }
void Input::SimulatePointerUp(float x, float y) { State().FeedMouseUp({x, y}); }
// The first finger down also moves the primary pointer, so a simulated touch shows up in the mouse
// getters too.
void Input::SimulateTouch(int fingerId, TouchPhase phase, float x, float y) { State().FeedTouch(fingerId, phase, {x, y}); }
void Input::SimulateText(std::string_view utf8) { State().FeedText(utf8); }
void Input::SimulateKeyDown(Key key) { State().FeedKeyDown(key); }
void Input::SimulateScroll(float notches) { State().FeedScroll(notches); }
float Input::mouseScrollDelta() { return State().mouseScrollDelta(); }

}  // namespace Engine
