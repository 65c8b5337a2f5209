/*
 * Routes each SDL event from Handle to the source, and remembers what the host asks for later:
 * quit, pause and the screenshot key. Pausing has two causes, minimised and background, which
 * paused() joins; SyncPause compares the result with pauseSent, so the source hears only changes.
 * Touches get small slot numbers from FingerSlot, held from finger down to finger up. A quit event
 * only sets a flag, and the source learns of it when the host calls Shutdown.
 */
#include "Engine/Sdl/EventTranslator.h"

namespace Engine::Sdl {

EventTranslator::EventTranslator(FrameSource& source, float logicalWidth, float logicalHeight)
    : source(source), logicalWidth(logicalWidth), logicalHeight(logicalHeight) {}

void EventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            background = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            source.SendPointer({event.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::DOWN : PointerInput::Kind::UP,
                                InputState::MOUSE_POINTER,
                                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}});
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports the opposite sign, so it is negated back to positive for up.
            source.SendScroll(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            source.SendPointer({PointerInput::Kind::MOVE, InputState::MOUSE_POINTER,
                                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_TEXTINPUT:
            source.SendText(event.text.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default:
            break;
    }
    // Run after every event, so the cases above only have to set their flags.
    SyncPause();
}

void EventTranslator::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A window with focus is on screen; a phone resumes before it regains focus.
            minimised = false;
            // Sent here rather than left to the end of Handle so the resume reaches the source
            // before the focus; the later call then finds nothing to send.
            SyncPause();
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Off screen either way: a phone app in the background.
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised = false;
            break;
        default:
            break;
    }
}

void EventTranslator::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Only a finger down may claim a slot; a motion or lift from an unknown finger gives -1 and is
    // dropped.
    const int slot = FingerSlot(event.fingerId, event.type == SDL_FINGERDOWN);
    if (slot < 0) return;
    PointerInput::Kind kind = PointerInput::Kind::MOVE;
    if (event.type == SDL_FINGERDOWN) kind = PointerInput::Kind::DOWN;
    if (event.type == SDL_FINGERUP) {
        kind = PointerInput::Kind::UP;
        // Freed for the next finger down, though this lift is still sent under the old slot.
        fingerUsed[static_cast<std::size_t>(slot)] = false;
    }
    // Fractions become logical pixels: 0.25 across a width of 400 is 100.
    source.SendPointer({kind, slot, {event.x * logicalWidth, event.y * logicalHeight}});
}

void EventTranslator::HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_F12) {
        if (event.repeat == 0) screenshotRequested = true;
    } else if (code == SDLK_BACKSPACE) {
        source.SendKey(Key::BACKSPACE);  // held down, it repeats as in any text field
    } else if (code == SDLK_SPACE) {
        source.SendKey(Key::SPACE);  // held down, it repeats too
    } else if (event.repeat != 0) {
        // Repeats of the keys below are dropped; Backspace and Space are tested above because
        // theirs count.
        return;
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        source.SendKey(Key::RETURN);
    } else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        source.SendKey(Key::ESCAPE);  // a phone's back button
    }
}

// Pointer ids are small and reused, as touch indices on a phone are.
int EventTranslator::FingerSlot(SDL_FingerID finger, bool claim) {
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        // A freed slot still holds its old finger id, so the used flag must be checked too.
        if (fingerUsed[i] && fingers[i] == finger) return static_cast<int>(i);
    }
    if (!claim) return -1;
    // The lowest free slot wins: with fingers in 0 and 1, lifting the first and touching again
    // reuses 0 while the other stays 1.
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        if (!fingerUsed[i]) {
            fingers[i] = finger;
            fingerUsed[i] = true;
            return static_cast<int>(i);
        }
    }
    fingers.push_back(finger);
    fingerUsed.push_back(true);
    return static_cast<int>(fingers.size() - 1);
}

void EventTranslator::SyncPause() {
    if (paused() == pauseSent) return;
    pauseSent = paused();
    source.SendPause(pauseSent);
}

void EventTranslator::SetFocus(bool focus) {
    // focused starts true, so a first focus gain sends nothing.
    if (focus == focused) return;
    focused = focus;
    source.SendFocus(focus);
}

void EventTranslator::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    // Makes paused() true whatever the window state, so SyncPause sends a pause unless one is
    // already in force.
    background = true;
    SyncPause();
    SetFocus(false);
    source.SendQuit();
}

bool EventTranslator::TakeScreenshotRequest() {
    const bool requested = screenshotRequested;
    screenshotRequested = false;
    return requested;
}

}  // namespace Engine::Sdl
