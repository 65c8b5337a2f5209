/*
 * Feeds simulated pointer, touch and text events to Input and checks what a frame sees of them. An
 * event is queued by a Simulate call and shows after the next Step, so the place of the Steps
 * decides which events share a frame. "Down", "up" and typed input last for one frame, while held
 * buttons and touches stay until they are released.
 */
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

TEST(InputTest, ThePrimaryPointerIsDownHeldAndUpInItsFrames) {
    Testing::TestEngine engine;
    Input::SimulatePointerDown(10, 20);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    EXPECT_TRUE(Input::mousePresent());

    Input::SimulatePointerMove(30, 40);
    engine.Step();
    // Down belongs to the frame of the press alone; the button itself remains held through the
    // move.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));

    Input::SimulatePointerUp(30, 40);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    engine.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // A click quicker than a frame is both down and up in the one frame.
    Input::SimulatePointerDown(1, 1);
    Input::SimulatePointerUp(1, 1);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(InputTest, TouchesGoThroughTheirPhasesAndTheFirstDrivesThePointer) {
    Testing::TestEngine engine;
    Input::SimulateTouch(4, TouchPhase::BEGAN, 100, 100);
    engine.Step();
    // The finger's id is 4 but it is read at index 0: touches are listed by arrival, not by id.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::mousePresent());

    Input::SimulateTouch(7, TouchPhase::BEGAN, 300, 300);
    // The first finger goes from (100, 100) to (110, 90), which gives the delta of (10, -10)
    // checked below.
    Input::SimulateTouch(4, TouchPhase::MOVED, 110, 90);
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::MOVED);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::BEGAN);
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 90));  // the second finger does not move it

    // A frame without an event for a finger turns it STATIONARY.
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::STATIONARY);
    Input::SimulateTouch(7, TouchPhase::ENDED, 300, 300);
    engine.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::ENDED);
    // Finger 7 does not drive the pointer, so lifting it is no button up.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // An ended touch stays listed for the frame that reports its end and is dropped in the next.
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 1);

    // A tap inside one frame is seen beginning, then ending the next frame.
    Input::SimulateTouch(9, TouchPhase::BEGAN, 5, 5);
    Input::SimulateTouch(9, TouchPhase::ENDED, 5, 5);
    engine.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::BEGAN);
    engine.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::ENDED);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST(InputTest, TypedTextAndKeysLastOneFrame) {
    Testing::TestEngine engine;
    Input::SimulateText("Ab");
    Input::SimulateText("ç");
    Input::SimulateKeyDown(Engine::Key::RETURN);
    engine.Step();
    // Both texts of the frame are joined in the order they came, and the character of several
    // bytes stays whole.
    EXPECT_EQ(Input::inputString(), "Abç");
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::RETURN));
    EXPECT_FALSE(Input::GetKeyDown(Engine::Key::BACKSPACE));
    engine.Step();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::GetKeyDown(Engine::Key::RETURN));
}

}  // namespace
