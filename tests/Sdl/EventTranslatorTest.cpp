/*
 * Feeds handmade SDL events straight into the translator, without a window or a host, and compares
 * what the recording source received. The translator remembers focus, the reasons for a pause, the
 * fingers that are down and a pending screenshot, so the order of the events within a test
 * matters. Each test gets a fresh fixture and so starts focused and running, with no finger down.
 */
#include "Engine/Sdl/EventTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingFrameSource.h"

namespace {

using Engine::Sdl::EventTranslator;
using Engine::InputState;
using Engine::PointerInput;
using Strings = std::vector<std::string>;

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// SDL_Event is a union, and motion and button events keep their position in different members, so
// the type decides which one is filled. The button is ignored for motion; which names the device
// and lets a test pose as a mouse event made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
        event.button.which = which;
    }
    return event;
}

// The position is a fraction of the screen from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class EventTranslatorTest : public ::testing::Test {
protected:
    // Hands over the events in the order written, and what they change carries over to the next
    // call in the same test.
    void Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) translator.Handle(event);
    }
    Testing::RecordingFrameSource source;
    // Declared after the source it is built with, since members are constructed in order. The size
    // is the logical screen onto which finger fractions are scaled.
    EventTranslator translator{source, 540, 960};
};

TEST_F(EventTranslatorTest, SendsPauseAndFocusOnlyWhenTheyChange) {
    // Eight events make four calls. The first loss of focus gives the blur and the minimising
    // gives the pause; the repeated loss and the move to the background change nothing more.
    Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED),  // already focused at start
          Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          Of(SDL_APP_WILLENTERBACKGROUND), Window(SDL_WINDOWEVENT_RESTORED), Of(SDL_APP_DIDENTERFOREGROUND),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    // Still in the background after the restore, so the pause lasts until the foreground returns.
    EXPECT_EQ(source.calls, (Strings{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(translator.paused());
}

TEST_F(EventTranslatorTest, FocusOnAMinimisedWindowResumesBeforeFocusing) {
    // No restore event arrives here, so the gain of focus itself has to end the minimised state.
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(source.calls, (Strings{"blur", "pause", "resume", "focus"}));
}

TEST_F(EventTranslatorTest, AHiddenWindowPausesUntilShownAgain) {
    Feed({Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_HIDDEN)});
    EXPECT_TRUE(translator.paused());
    Feed({Window(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_EQ(source.calls, (Strings{"pause", "resume"}));
}

TEST_F(EventTranslatorTest, QuitSendsPauseFocusLostAndQuitOnce) {
    Feed({Of(SDL_QUIT)});
    EXPECT_TRUE(translator.quitRequested());
    EXPECT_TRUE(source.calls.empty());  // the host decides when the frame loop ends
    translator.Shutdown();
    // The second call must add nothing, or the list below would hold the three calls twice.
    translator.Shutdown();
    EXPECT_EQ(source.calls, (Strings{"pause", "blur", "quit"}));
}

TEST_F(EventTranslatorTest, QuitWhileMinimisedAndUnfocusedSendsOnlyQuit) {
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)});
    // Drops the blur and pause just recorded, leaving only what Shutdown sends.
    source.calls.clear();
    translator.Shutdown();
    EXPECT_EQ(source.calls, (Strings{"quit"}));
}

TEST_F(EventTranslatorTest, TheLeftMouseButtonIsThePointerAndTouchCopiesAreIgnored) {
    // Seven events give four pointer inputs: the right button and the two events marked as touch
    // copies are dropped. The first motion counts although no button is down.
    Feed({Mouse(SDL_MOUSEMOTION, 10, 20), Mouse(SDL_MOUSEBUTTONDOWN, 11, 21),
          Mouse(SDL_MOUSEBUTTONDOWN, 11, 21, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEMOTION, 30, 40),
          Mouse(SDL_MOUSEBUTTONUP, 31, 41), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEMOTION, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(source.pointers.size(), 4u);
    const PointerInput::Kind expected[] = {PointerInput::Kind::MOVE, PointerInput::Kind::DOWN, PointerInput::Kind::MOVE,
                                           PointerInput::Kind::UP};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(source.pointers[i].pointerId, InputState::MOUSE_POINTER);
        EXPECT_EQ(source.pointers[i].kind, expected[i]) << i;
    }
    // The right click between the press and this motion did not disturb the drag.
    EXPECT_EQ(source.pointers[2].position, (Engine::Vector2{30, 40}));
}

TEST_F(EventTranslatorTest, FingersBecomeSmallReusedPointerIdsInLogicalPixels) {
    // Finger 901 takes id 0 and finger 77 takes id 1. Lifting 901 frees 0, which finger 5 then
    // gets while 77 still holds 1. Six events give five inputs.
    Feed({Finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f),
          Finger(SDL_FINGERMOTION, 901, 1.0f, 0.5f), Finger(SDL_FINGERUP, 901, 1.0f, 0.5f),
          Finger(SDL_FINGERMOTION, 901, 0.2f, 0.2f),  // already lifted: ignored
          Finger(SDL_FINGERDOWN, 5, 0.0f, 1.0f)});
    ASSERT_EQ(source.pointers.size(), 5u);
    EXPECT_EQ(source.pointers[0].pointerId, 0);
    // 0.5 of 540 is 270 and 0.25 of 960 is 240.
    EXPECT_EQ(source.pointers[0].position, (Engine::Vector2{270, 240}));
    EXPECT_EQ(source.pointers[1].pointerId, 1);
    EXPECT_EQ(source.pointers[2].kind, PointerInput::Kind::MOVE);
    EXPECT_EQ(source.pointers[3].kind, PointerInput::Kind::UP);
    EXPECT_EQ(source.pointers[3].pointerId, 0);
    EXPECT_EQ(source.pointers[4].kind, PointerInput::Kind::DOWN);
    EXPECT_EQ(source.pointers[4].pointerId, 0);  // the freed id is taken again
    EXPECT_EQ(source.pointers[4].position, (Engine::Vector2{0, 960}));
}

// A repeat other than zero marks the events that SDL sends while a key is held down.
SDL_Event KeyDown(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = code;
    key.key.repeat = repeat;
    return key;
}

TEST_F(EventTranslatorTest, TextAndEditingKeysReachTheInputAndF12AsksForOneScreenshot) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The accented letter takes two bytes in UTF-8, and both have to arrive unchanged.
    SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof text.text.text);
    EXPECT_FALSE(translator.TakeScreenshotRequest());
    Feed({text, KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_BACKSPACE, 1), KeyDown(SDLK_RETURN), KeyDown(SDLK_RETURN, 1), KeyDown(SDLK_KP_ENTER),
          KeyDown(SDLK_ESCAPE), KeyDown(SDLK_AC_BACK), KeyDown(SDLK_a), KeyDown(SDLK_F12), KeyDown(SDLK_F12, 1)});
    EXPECT_EQ(source.text, "h\xC3\xA9");
    using Engine::Key;
    // Backspace repeats while held, but return does not: the second RETURN comes from the keypad's
    // enter. Escape and the back key both give ESCAPE, while the letter and F12 give no key at
    // all.
    EXPECT_EQ(source.keys, (std::vector<Key>{Key::BACKSPACE, Key::BACKSPACE, Key::RETURN, Key::RETURN, Key::ESCAPE,
                                             Key::ESCAPE}));
    EXPECT_TRUE(translator.TakeScreenshotRequest());
    // Taking the request clears it, so two F12 events still lead to a single picture.
    EXPECT_FALSE(translator.TakeScreenshotRequest());
}

}  // namespace
