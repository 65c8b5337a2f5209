#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Vector2.h"

namespace Engine {

class Runtime;

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // logical screen pixels, origin top left, y down
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::BEGAN;
};

// Keys that text entry needs; the front end maps its own key codes to these.
enum class Key { BACKSPACE, RETURN, ESCAPE, SPACE };

// One pointer event as it arrived, for the UI's pointer routing. The mouse is
// pointer InputState::MOUSE_POINTER; a touch is its finger id (0 and up).
struct PointerInput {
    enum class Kind { DOWN, MOVE, UP, CANCEL };
    Kind kind = Kind::DOWN;
    int pointerId = 0;
    Vector2 position;
};

// The player's input of the current frame, one per runtime (Input is the
// static facade). The front end (or a test) feeds events between frames; the
// runtime calls BeginFrame at the start of each frame, which makes what arrived
// since the previous frame this frame's state. Positions are logical screen
// pixels, origin top left, y down.
//
// The primary pointer is mouse button 0, which the first finger on the screen
// also drives, so code reading GetMouseButtonDown(0) works with a mouse and
// with touches alike.
class InputState {
public:
    static constexpr int MOUSE_POINTER = -1;

    // The runtime's input state; the first call makes it and has the runtime
    // call BeginFrame at the start of every frame.
    static InputState& Of(Runtime& runtime);
    // Input hooks run by ascending order: this state first, then the UI's pointer routing.
    static constexpr int INPUT_HOOK_ORDER = -100;

    // Feeding (front end, tests). Mouse buttons other than 0 are not fed.
    // FeedPointer takes either: the mouse as MOUSE_POINTER, touches by finger id.
    void FeedPointer(int pointerId, PointerInput::Kind kind, Vector2 position);
    void FeedMouseDown(Vector2 position);
    void FeedMouseMove(Vector2 position);
    void FeedMouseUp(Vector2 position);
    void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    void FeedText(std::string_view utf8);
    void FeedKeyDown(Key key);
    // Mouse wheel notches: positive away from the player (up).
    void FeedScroll(float notches);

    void BeginFrame();
    // Drops all state, as when the application loses focus.
    void Reset();

    // The primary pointer.
    Vector2 mousePosition() const { return pointerPosition; }
    bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame; }
    bool GetMouseButton(int button) const { return button == 0 && (held || pressedThisFrame); }
    bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame; }
    // True once a real mouse has sent an event.
    bool mousePresent() const { return mouseSeen; }

    int touchCount() const { return static_cast<int>(touches.size()); }
    // Touches in the order their fingers went down; null when out of range.
    const Touch* GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;

    // Text typed this frame (UTF-8) and keys pressed this frame.
    const std::string& inputString() const { return typedThisFrame; }
    bool GetKeyDown(Key key) const;
    // Wheel notches this frame, positive up.
    float mouseScrollDelta() const { return scrolledThisFrame; }

    // This frame's pointer events in arrival order.
    const std::vector<PointerInput>& pointerEvents() const { return eventsThisFrame; }

private:
    struct PendingTouch {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };

    void PrimaryDown(Vector2 position);
    void PrimaryMove(Vector2 position);
    void PrimaryUp(Vector2 position);
    void ApplyTouch(const PendingTouch& event);

    // Arrived since the last BeginFrame.
    std::vector<PointerInput> pendingEvents;
    std::vector<PendingTouch> pendingTouches;
    std::string pendingText;
    std::vector<Key> pendingKeys;
    float pendingScroll = 0;
    bool pendingPress = false;
    bool pendingRelease = false;
    bool pendingHeld = false;
    Vector2 pendingPosition;

    // This frame.
    std::vector<PointerInput> eventsThisFrame;
    std::vector<Touch> touches;
    std::string typedThisFrame;
    std::vector<Key> keysThisFrame;
    float scrolledThisFrame = 0;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool held = false;
    Vector2 pointerPosition;
    bool mouseSeen = false;
    int primaryFinger = -1;
    bool installed = false;  // the finger that drives the primary pointer
};

}  // namespace Engine
