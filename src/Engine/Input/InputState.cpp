/*
 * Collects input events as they arrive and turns them into one consistent snapshot per frame. The
 * Feed methods write only pending fields, apart from the mouse-seen flag and the primary finger;
 * BeginFrame moves those fields into the ones the getters read. Mouse events and the primary
 * finger share the Primary helpers, while touches are also tracked singly through ApplyTouch.
 * Feeding therefore has to happen before the BeginFrame of the frame that should see it.
 */
#include "Engine/Input/InputState.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Runtime.h"

namespace Engine {

InputState& InputState::Of(Runtime& runtime) {
    InputState& state = runtime.GetExtension<InputState>();
    // The flag makes the hook go in once per state, however often Of is called.
    if (!state.installed) {
        state.installed = true;
        runtime.AddFrameHook(Runtime::FramePhase::INPUT, [&state](Runtime&) { state.BeginFrame(); }, INPUT_HOOK_ORDER);
    }
    return state;
}

void InputState::FeedPointer(int pointerId, PointerInput::Kind kind, Vector2 position) {
    if (pointerId == MOUSE_POINTER) {
        switch (kind) {
            case PointerInput::Kind::DOWN: FeedMouseDown(position); break;
            case PointerInput::Kind::MOVE: FeedMouseMove(position); break;
            case PointerInput::Kind::UP:
            // The mouse has no cancelled state, so a cancel releases the button like an ordinary
            // up.
            case PointerInput::Kind::CANCEL: FeedMouseUp(position); break;
        }
        return;
    }
    switch (kind) {
        case PointerInput::Kind::DOWN: FeedTouch(pointerId, TouchPhase::BEGAN, position); break;
        case PointerInput::Kind::MOVE: FeedTouch(pointerId, TouchPhase::MOVED, position); break;
        case PointerInput::Kind::UP: FeedTouch(pointerId, TouchPhase::ENDED, position); break;
        case PointerInput::Kind::CANCEL: FeedTouch(pointerId, TouchPhase::CANCELED, position); break;
    }
}

void InputState::FeedMouseDown(Vector2 position) {
    mouseSeen = true;
    PrimaryDown(position);
    pendingEvents.push_back({PointerInput::Kind::DOWN, MOUSE_POINTER, position});
}

void InputState::FeedMouseMove(Vector2 position) {
    mouseSeen = true;
    PrimaryMove(position);
    pendingEvents.push_back({PointerInput::Kind::MOVE, MOUSE_POINTER, position});
}

void InputState::FeedMouseUp(Vector2 position) {
    mouseSeen = true;
    PrimaryUp(position);
    pendingEvents.push_back({PointerInput::Kind::UP, MOUSE_POINTER, position});
}

// Records the touch and, if its finger is the primary one, drives the primary pointer as well. A
// finger becomes primary only by going down while there is none. If finger 3 goes down, then 5,
// and 3 lifts, the pointer is released and moves of 5 do not affect it; the next finger to go down
// takes over.
void InputState::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    PointerInput::Kind kind = PointerInput::Kind::MOVE;
    switch (phase) {
        case TouchPhase::BEGAN:
            kind = PointerInput::Kind::DOWN;
            if (primaryFinger < 0) {
                primaryFinger = fingerId;
                PrimaryDown(position);
            }
            break;
        case TouchPhase::MOVED:
        // A stationary report keeps the initial kind, so it reaches the pointer events as a MOVE.
        case TouchPhase::STATIONARY:
            if (fingerId == primaryFinger) PrimaryMove(position);
            break;
        case TouchPhase::ENDED:
        case TouchPhase::CANCELED:
            kind = phase == TouchPhase::ENDED ? PointerInput::Kind::UP : PointerInput::Kind::CANCEL;
            if (fingerId == primaryFinger) {
                primaryFinger = -1;
                PrimaryUp(position);
            }
            break;
    }
    pendingTouches.push_back({fingerId, phase, position});
    pendingEvents.push_back({kind, fingerId, position});
}

void InputState::FeedText(std::string_view utf8) { pendingText.append(utf8); }

void InputState::FeedKeyDown(Key key) { pendingKeys.push_back(key); }

void InputState::FeedScroll(float notches) { pendingScroll += notches; }

void InputState::PrimaryDown(Vector2 position) {
    pendingPress = true;
    pendingHeld = true;
    pendingPosition = position;
}

void InputState::PrimaryMove(Vector2 position) { pendingPosition = position; }

// The pending press is left set, so a click that starts and ends between two frames reports both
// down and up in the same frame.
void InputState::PrimaryUp(Vector2 position) {
    pendingRelease = true;
    pendingHeld = false;
    pendingPosition = position;
}

void InputState::BeginFrame() {
    pressedThisFrame = std::exchange(pendingPress, false);
    releasedThisFrame = std::exchange(pendingRelease, false);
    // Copied, not cleared: the button stays held over frames without events until a release
    // arrives.
    held = pendingHeld;
    pointerPosition = pendingPosition;
    eventsThisFrame = std::exchange(pendingEvents, {});
    typedThisFrame = std::exchange(pendingText, {});
    keysThisFrame = std::exchange(pendingKeys, {});
    scrolledThisFrame = std::exchange(pendingScroll, 0.0f);

    // Ended touches were visible for the whole previous frame and go now, before new events are
    // applied.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED; });
    // Phase and delta describe one frame only, so surviving touches start out still and the events
    // below change that.
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::STATIONARY;
        touch.deltaPosition = Vector2::zero();
    }
    // Taking the list out first leaves pendingTouches empty, ready to receive events put off to
    // the next frame.
    std::vector<PendingTouch> arrived = std::exchange(pendingTouches, {});
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        const PendingTouch& event = arrived[i];
        const Touch* current = FindTouch(event.fingerId);
        const bool ending = event.phase == TouchPhase::ENDED || event.phase == TouchPhase::CANCELED;
        // If finger 2 begins and ends between frames, this frame shows BEGAN, the next ENDED, and
        // the one after drops it. Everything behind the postponed end waits too, other fingers
        // included, which keeps arrival order. The primary pointer and the pointer events are not
        // delayed.
        if (ending && current != nullptr && current->phase == TouchPhase::BEGAN) {
            // A tap shorter than a frame: the touch is seen beginning this frame and ending the next.
            pendingTouches.insert(pendingTouches.end(), arrived.begin() + static_cast<std::ptrdiff_t>(i), arrived.end());
            break;
        }
        ApplyTouch(event);
    }
}

void InputState::ApplyTouch(const PendingTouch& event) {
    auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (event.phase == TouchPhase::BEGAN) {
        // A finger that begins again replaces its old entry and moves to the end, so each id
        // occurs at most once and the order stays that of going down.
        if (found != touches.end()) touches.erase(found);
        touches.push_back({event.fingerId, event.position, Vector2::zero(), TouchPhase::BEGAN});
        return;
    }
    // Moves and ends of a finger that is not being tracked, such as one that went down before a
    // Reset, are dropped.
    if (found == touches.end()) return;
    const Vector2 delta = event.position - found->position;
    // Several moves in a frame add up: x going from 10 to 13 to 18 leaves a delta of 8.
    found->deltaPosition += delta;
    found->position = event.position;
    if (event.phase == TouchPhase::ENDED || event.phase == TouchPhase::CANCELED) {
        found->phase = event.phase;
    } else if (found->phase != TouchPhase::BEGAN && delta != Vector2::zero()) {
        found->phase = TouchPhase::MOVED;
    }
}

// Two flags outlive the reset. Losing installed would make Of add a second hook, whose BeginFrame
// would wipe each frame's presses right after the first had set them. The mouse remains known as
// present.
void InputState::Reset() {
    const bool mouse = mouseSeen;
    const bool hooked = installed;
    *this = InputState();
    mouseSeen = mouse;
    installed = hooked;
}

// The pointer refers into the touch list, so use it within the frame and do not keep it past
// BeginFrame or Reset.
const Touch* InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return nullptr;
    return &touches[static_cast<std::size_t>(index)];
}

const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& touch : touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool InputState::GetKeyDown(Key key) const { return std::find(keysThisFrame.begin(), keysThisFrame.end(), key) != keysThisFrame.end(); }

}  // namespace Engine
