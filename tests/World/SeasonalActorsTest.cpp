/*
 * Runs the figures of the seasonal events: a spider that patrols, dies and revives, Santa with his
 * gift, a sleigh with its reindeer, and a spinning UFO. Spider and Santa depend on an event
 * window, so their tests open one around or after the test's clock and step once for the event
 * manager to act on it. The spider's cases are a table of times measured from its appearance.
 * Sleigh and UFO are built by hand and need no event.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/World/Animator.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "support/EventDates.h"
#include "World/Seasonal/HalloweenSpider.h"
#include "World/Seasonal/HalloweenSpiderManager.h"
#include "World/Seasonal/SledMovement.h"
#include "World/Seasonal/UfoAnimation.h"
#include "World/Seasonal/santaAnim.h"
#include "World/Taps/BuildingClicker.h"

namespace {

using Engine::GameObject;
using Ondara::HalloweenSpider;
using Ondara::HalloweenSpiderManager;

// The game scene with a seasonal event whose window holds the test's clock
// (or not).
class SeasonalTest : public Testing::EconomyTest {
protected:
    // The order matters: the cooldown is set before the frame that brings the spider out, and the
    // records are cleared after it, so that later counts hold just what the test caused. A
    // negative cooldown keeps the scene's own value. An offset of -2 opens the window before the
    // clock, 3 after it.
    void StartWithEvent(const std::string& name, bool running, int spiderDeathCooldown = -1) {
        BuildScene();
        if (spiderDeathCooldown >= 0) HalloweenSpiderManager::Instance->DeathCooldownInSeconds = spiderDeathCooldown;
        Testing::OpenEvent(name, running ? -2 : 3, 5);
        // The event manager starts the running event on the first frame.
        engine.Step();
        ClearRecords();
    }
    // Santa while he shows.
    static Ondara::santaAnim* Santa() {
        return HalloweenSpiderManager::Instance->transform()->parent()->gameObject()->GetComponentInChildren<Ondara::santaAnim>();
    }
    HalloweenSpider* Spider() const { return HalloweenSpiderManager::Instance->GetActiveHalloweenSpider(); }
    void TapSpider() { Ondara::BuildingClicker::Instance->SceneDecider("halloween_spider", "halloween_spider"); }
    // Runs the clock on to a time since the spider appeared.
    void RunTo(double seconds) { engine.RunFor(seconds - elapsed), elapsed = seconds; }
    // Seconds already run since the spider appeared. RunTo advances by the difference, so its
    // times have to rise within a test.
    double elapsed = 0;
};

TEST_F(SeasonalTest, TheSpiderAndSantaShowOnlyWhileTheirEventRuns) {
    StartWithEvent("Halloween", false);
    engine.RunFor(1);
    // The spider is found even while hidden, so its presence and its visibility are checked apart.
    ASSERT_NE(Spider(), nullptr) << "the current planet has its spider";
    EXPECT_FALSE(Spider()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Santa(), nullptr) << "Christmas is not on";
}

TEST_F(SeasonalTest, TheRunningEventShowsItsFigureWhenTheSceneStarts) {
    StartWithEvent("Halloween", true);
    ASSERT_NE(Spider(), nullptr);
    EXPECT_TRUE(Spider()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Santa(), nullptr) << "Christmas is not on";
}

struct SpiderCase {
    // Becomes part of the test's name, so it may hold just letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    int deathCooldown;
    double tapAt;  // seconds after the spider appeared; below 0: no tap
    double until;
    int deaths;
    int revivals;
    bool deadAtEnd;
};

class SpiderTest : public SeasonalTest, public ::testing::WithParamInterface<SpiderCase> {};

// Patrol legs take 4.5 s each, starting towards the walking end; the death
// clip 0.8 s, the suffering 4 s, the revive clip 0.8 s.
TEST_P(SpiderTest, DeathsAndRevivals) {
    // With no cooldown the spider dies after two legs, at 9 s: still alive at 8.8, dead at 9.3.
    // The death clip ends at 9.8 and the suffering at 13.8, when the revival begins, so at 14.5 it
    // counts as alive. A tap at 10.5 falls within the suffering and cuts it short.
    const SpiderCase& c = GetParam();
    StartWithEvent("Halloween", true, c.deathCooldown);
    ASSERT_TRUE(Spider()->gameObject()->activeInHierarchy());
    if (c.tapAt >= 0) {
        RunTo(c.tapAt);
        TapSpider();
    }
    RunTo(c.until);
    EXPECT_EQ(EventCount("halloween_spider_death"), c.deaths);
    EXPECT_EQ(EventCount("halloween_spider_revive"), c.revivals);
    EXPECT_EQ(Spider()->IsDead(), c.deadAtEnd);
}

// A cooldown of 10 s is still running at the arrival at 9 s, so the spider is spared and walks two
// more legs to 18 s: alive at 17, dead at 18.5. After the tap at 10.5 the revive clip ends near
// 11.3, the next death comes near 20.3 and its own revival near 25.1, before the check at 26.5.
INSTANTIATE_TEST_SUITE_P(
    Spider, SpiderTest,
    ::testing::Values(SpiderCase{"cooldown0_dies_at_its_first_arrival", 0, -1, 9.3, 1, 0, true},
                      SpiderCase{"cooldown0_not_before_it", 0, -1, 8.8, 0, 0, false},
                      SpiderCase{"a_tap_on_a_living_spider_does_nothing", 0, 5, 6, 0, 0, false},
                      SpiderCase{"a_dead_spider_revives_by_itself", 0, -1, 14.5, 1, 1, false},
                      SpiderCase{"a_tap_revives_at_once", 0, 10.5, 10.6, 1, 1, false},
                      SpiderCase{"a_tap_stops_the_timed_revival", 0, 10.5, 14.5, 1, 1, false},
                      SpiderCase{"after_a_tap_the_next_death_revives_by_itself", 0, 10.5, 26.5, 2, 2, false},
                      SpiderCase{"the_cooldown_spares_the_first_arrival", 10, -1, 17, 0, 0, false},
                      SpiderCase{"and_ends_at_the_next", 10, -1, 18.5, 1, 0, true}),
    [](const ::testing::TestParamInfo<SpiderCase>& tested) { return std::string(tested.param.name); });

TEST_F(SeasonalTest, SantaGivesHisGiftOnceAndResetsThreeSecondsLater) {
    StartWithEvent("Christmas", true);
    engine.Step();
    auto* santa = Santa();
    ASSERT_NE(santa, nullptr);
    Engine::Transform* hand = santa->handList[1]->transform();
    EXPECT_TRUE(santa->perm);
    // The fall of perm marks the end of the hands' movement. From -200 in steps of 2, the first
    // height at or above -95 is -94, after 53 steps.
    ASSERT_TRUE(engine.RunUntil([&] { return !santa->perm; }, 5)) << "hands rise from -200 by 2, then squeeze from 3 to 2.5";
    EXPECT_GE(hand->localPosition().y, -95);
    EXPECT_LE(hand->localScale().x, 2.5f);
    EXPECT_EQ(santa->santaParent->transform()->childCount(), 2) << "the glow and the gem";
    EXPECT_EQ(santa->carParent->transform()->childCount(), 2);
    EXPECT_TRUE(santa->santaGlow->activeSelf());
    EXPECT_FALSE(santa->disableObjs[0]->activeSelf());
    // Just past the three seconds, so the reset has happened: glow off, hidden parts back, hands
    // at their first place and size.
    engine.RunFor(3.1);
    EXPECT_FALSE(santa->santaGlow->activeSelf());
    EXPECT_TRUE(santa->disableObjs[0]->activeSelf());
    EXPECT_FLOAT_EQ(hand->localPosition().y, -200);
    EXPECT_FLOAT_EQ(hand->localScale().x, 3);
    // This hand is the mirror image of the other, so its width goes back to -3; a reset to 3 would
    // turn it round.
    EXPECT_FLOAT_EQ(santa->handList[0]->transform()->localScale().x, -3);
    engine.RunFor(2);
    EXPECT_EQ(santa->santaParent->transform()->childCount(), 2) << "once per switch-on";
}

TEST_F(SeasonalTest, TheReindeerRunAsFastAsTheSleighMoves) {
    BuildAndStart();
    GameObject* sleigh = GameObject::Create("Sleigh");
    auto* sled = sleigh->AddComponent<Ondara::SledMovement>();
    GameObject* deer = GameObject::Create("Deer");
    auto* animator = deer->AddComponent<Engine::Animator>();
    animator->AddState({"Run", 1, true});
    sled->deerList.emplace_back(deer);
    // Speed comes from the change of place between frames, so the sleigh first stands still for
    // two frames to have an earlier place to compare with.
    engine.Step();
    engine.Step();
    EXPECT_FLOAT_EQ(animator->speed, 0) << "standing still";
    sleigh->transform()->SetPosition({0.3f, 0, 0});
    engine.Step();
    // A move of 0.3 in one frame gives 3, ten times the distance.
    EXPECT_NEAR(animator->speed, 3, 1e-4f);
    sled->perm = true;
    engine.Step();
    // With perm set the speed is a fixed 1.5: the sleigh did not move in this frame, and the
    // measured speed would have been 0.
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
}

TEST_F(SeasonalTest, TheUfoSpinsItsDishOnlyWhenItHasOne) {
    BuildAndStart();
    GameObject* ufo = GameObject::Create("UFO");
    auto* spin = ufo->AddComponent<Ondara::UfoAnimation>();
    spin->rotationSpeed = 60;
    GameObject* saucer = GameObject::Create("Saucer", ufo->transform());
    engine.RunFor(0.5);
    EXPECT_EQ(saucer->transform()->localEulerAngles(), Engine::Vector3::zero()) << "no grandchild, nothing turns";
    GameObject* dish = GameObject::Create("Dish", saucer->transform());
    engine.StepFrames(30);
    // Thirty frames are half a second, and 60 degrees a second make 30. The turn belongs to the
    // grandchild alone; the saucer between them stays as it was.
    EXPECT_NEAR(dish->transform()->localEulerAngles().z, 30, 0.5f);
    EXPECT_EQ(saucer->transform()->localEulerAngles(), Engine::Vector3::zero());
}

}  // namespace
