#include <algorithm>

#include "Engine/Time/Time.h"
#include "Tasks/Tutorial/TutorialGameFixture.h"
#include "support/TutorialPlayer.h"

namespace Testing {
namespace {

// "tutorial_finish" as the event analytics service names it.
constexpr const char* FINISHED = "tutorial_complete";

// A player who only follows the tutorial: whatever the finger, the world
// finger, the message bar or a free-phase notice asks for, nothing else.
class TutorialPlaythroughTest : public TutorialGameTest {
protected:
    int Fired(const std::string& name) const {
        const auto& calls = analytics.eventAnalytics->calls;
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.name == name; }));
    }
};

TEST_F(TutorialPlaythroughTest, ANewPlayerFollowingTheFingerFinishesEveryStepAndTheTutorialEndsOnce) {
    Build();
    for (int step = 1; step <= TutorialManager::STEP_COUNT; ++step) {
        ASSERT_TRUE(PlayUntil([step] { return Step() >= step; }, 600)) << "stuck in step " << step;
    }
    EXPECT_TRUE(TutorialManager::Instance->IsTutorialFinished());
    EXPECT_EQ(Fired(FINISHED), 1);
    EXPECT_EQ(Fired("tutorial_gem_collected"), 1);
    EXPECT_EQ(Fired("tutorial_boost_panel_processed"), 1);
    EXPECT_EQ(Fired("tutorial_meteor_completed"), 1);
    engine.RunFor(5);
    EXPECT_EQ(Fired(FINISHED), 1);
    std::printf("tutorial played in %.1f game seconds\n", Engine::Time::time());
}

}  // namespace
}  // namespace Testing
