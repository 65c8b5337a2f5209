/*
 * Plays the opening of a new game by tapping messages and holding where the finger points, and
 * waits with time limits for the step number to go from 0 to 3.
 */
#include "Tasks/Tutorial/TutorialGameFixture.h"

namespace Testing {
namespace {

TEST_F(TutorialGameTest, ANewGameLandsTheRocketShowsTheOpeningMessagesAndSendsTheFirstAstronauts) {
    Build();
    ASSERT_TRUE(engine.RunUntil([] { return MessageShown(); }, 30));
    EXPECT_EQ(Step(), 0);
    TapMessage();
    engine.RunFor(1);
    TapMessage();
    ASSERT_TRUE(engine.RunUntil([] { return Step() == 1 && FingerShown(); }, 10));
    HoldAtFinger(2);
    ASSERT_TRUE(engine.RunUntil([] { return Step() == 2; }, 10));
    HoldAtFinger(8);
    ASSERT_TRUE(engine.RunUntil([] { return Step() == 3; }, 30));
}

}  // namespace
}  // namespace Testing
