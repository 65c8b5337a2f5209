#pragma once

#include <string>
#include <string_view>

#include "Engine/Input/InputState.h"

namespace Engine {

// Static access to the current runtime's input (see InputState), the way game
// code reads it: Input::GetMouseButtonDown(0), Input::touchCount(), ...
class Input {
public:
    static InputState& State();

    static Vector2 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool mousePresent();
    static int touchCount();
    // A copy of the touch at index; a default touch when out of range.
    static Touch GetTouch(int index);
    static std::string inputString();
    static bool GetKeyDown(Key key);
    static float mouseScrollDelta();

    // Scripted input for tests: what is simulated before a frame is that
    // frame's input. The pointer is the mouse; touches are by finger id.
    static void SimulatePointerDown(float x, float y);
    static void SimulatePointerMove(float x, float y);
    static void SimulatePointerUp(float x, float y);
    static void SimulateTouch(int fingerId, TouchPhase phase, float x, float y);
    static void SimulateText(std::string_view utf8);
    static void SimulateKeyDown(Key key);
    static void SimulateScroll(float notches);
};

}  // namespace Engine
