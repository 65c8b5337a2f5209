#include <algorithm>

#include "Engine/Time/Time.h"
#include "LiveOps/SpecialEvents/ChristmasBadgeDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/SpecialEvents/SpecialEventsFixture.h"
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

// The locked phase keeps the left column empty; the free phase slides the
// running event's badge in a few seconds after it starts.
TEST_F(TutorialPlaythroughTest, DuringChristmasTheBadgeLeavesAtTheLockedPhasesEndAndSlidesInAfterIt) {
    engine.clock().SetUtcNow(Engine::DateTime(2020, 12, 20, 12, 0, 0, Engine::DateTimeKind::UTC));
    Build();
    SpecialEventsTest::UseDates(SpecialEventsTest::DefaultDates());
    const auto badgeShown = [] {
        const auto* events = Ondara::SpecialEventManager::Instance;
        const auto* display = events != nullptr ? events->christmasBadgeDisplay.Get() : nullptr;
        return display != nullptr && display->christmasTimerBadge && display->christmasTimerBadge->activeInHierarchy();
    };
    ASSERT_TRUE(PlayUntil([] { return Step() >= 9; }, 3000)) << "stuck in step " << Step() + 1;
    EXPECT_FALSE(badgeShown());
    ASSERT_TRUE(PlayUntil(badgeShown, 15)) << "the Christmas badge slides in during step 10";
}

}  // namespace
}  // namespace Testing
