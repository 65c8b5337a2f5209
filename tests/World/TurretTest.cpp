/*
 * Checks how the turret sorts its meteors, turns to the first of them and shoots. Meteors are
 * placed at known ground distances from the turret's centre, frames run, and the tests read the
 * list order, the turret's rotation and the bullets in flight. The list is shared between the
 * sorting, the aim and the shot, which takes its meteor out, so a test with several rounds has to
 * clear it in between.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "World/MeteorFixture.h"
#include "World/Turret/BulletScp.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Testing::MeteorTest;

// The helpers place meteors and read the turret from outside, so the tests see the aim and the
// shots as results of running frames.
class TurretTest : public MeteorTest {
protected:
    // Switched on by purchase and not by a reward, so that no time limit can end while a test runs
    // many frames.
    void StartSwitchedOn() {
        Start();
        Activation()->TurretGetIAP();
        engine.Step();
    }
    Vector3 Centre() const { return Turret()->turretCenterObj->position(); }
    // A meteor this far from the turret on the ground, in the given direction.
    MeteorScript* MeteorAway(float distance, Vector3 direction = {0, 0, 1}) {
        // The direction is scaled to length one, so the distance holds for a direction of any
        // length. Height is dropped, so a direction that points up or down would place the meteor
        // nearer on the ground than asked.
        const Vector3 at = Centre() + direction.normalized() * distance;
        return MeteorAt(at.x, at.z);
    }
    // Bullets carry no tag of their own, so the untagged objects are searched and those with a
    // bullet component are kept. The pointers hold just as long as the bullets do; ask again after
    // a frame.
    std::vector<Ondara::BulletScp*> Flying() const {
        std::vector<Ondara::BulletScp*> found;
        for (auto* object : Engine::GameObject::FindGameObjectsWithTag("Untagged")) {
            if (auto* bullet = object->GetComponent<Ondara::BulletScp>()) found.push_back(bullet);
        }
        return found;
    }
    float AngleToPose(Quaternion pose) const { return Quaternion::Angle(Turret()->transform()->rotation(), pose); }
};

// One pass per step moves the nearest meteor one place towards the front;
// the stored distance is the ground distance, height left out.
TEST_F(TurretTest, TheSortingPassBringsTheNearestToTheFrontOnePlacePerStep) {
    Start();
    MeteorScript* far = MeteorAway(18);
    MeteorScript* middle = MeteorAway(12, {1, 0, 0});
    MeteorScript* nearest = MeteorAway(5, {-1, 0, 0});
    // The raise makes the full distance differ from the one on the ground, so that the 5 expected
    // below can tell them apart.
    nearest->transform()->SetPosition(nearest->transform()->position() + Vector3(0, 3, 0));
    auto order = [this] {
        std::vector<Engine::GameObject*> roots;
        for (const auto& entry : Turret()->meteorList) roots.push_back(entry.meteorObj.Get());
        return roots;
    };
    // The pass compares neighbours from the front: from far, middle, nearest it swaps 18 with 12
    // and then 18 with 5, which gives middle, nearest, far. The second pass swaps 12 with 5.
    Turret()->SortingByDistance();
    EXPECT_EQ(order(), (std::vector<Engine::GameObject*>{middle->Root(), nearest->Root(), far->Root()}));
    EXPECT_NEAR(Turret()->meteorList[0].distance, 12, 1e-3f);
    Turret()->SortingByDistance();
    EXPECT_EQ(order(), (std::vector<Engine::GameObject*>{nearest->Root(), middle->Root(), far->Root()}));
    EXPECT_NEAR(Turret()->meteorList[0].distance, 5, 1e-3f) << "height does not count";
    // A meteor that vanished is dropped by the next pass.
    Engine::Destroy(middle->Root());
    // The destruction takes effect with the frame, so the pass below meets an entry whose object
    // is gone.
    engine.Step();
    Turret()->SortingByDistance();
    EXPECT_EQ(order(), (std::vector<Engine::GameObject*>{nearest->Root(), far->Root()}));
}

// Aim and fire by the first target's distance and angle.
TEST_F(TurretTest, TheTurretAimsWithin23AndFiresWithin20WhenInFront) {
    struct Case {
        const char* name;
        float distance;
        bool aims;
        bool fires;
    };
    StartSwitchedOn();
    // The distances lie on either side of both limits: 26 is beyond 23, 21.5 is between 20 and 23,
    // and 12 is within both.
    for (const Case c : {Case{"far", 26, false, false}, Case{"in aim only", 21.5f, true, false}, Case{"in range", 12, true, true}}) {
        SCOPED_TRACE(c.name);
        Turret()->transform()->SetRotation(TurretAI::WaitingPose());
        MeteorScript* meteor = MeteorAway(c.distance, {0, 0, -1});
        int fired = 0;
        // The loop ends at the first bullet; a round that must not fire has to last the full 150
        // frames.
        for (int step = 0; step < 150 && fired == 0; ++step) {
            engine.Step();
            fired = static_cast<int>(Flying().size());
        }
        EXPECT_EQ(fired > 0, c.fires);
        const Vector3 forward = Turret()->transform()->rotation() * Vector3::forward();
        const Vector3 towards = (meteor->transform()->position() - Turret()->transform()->position()).normalized();
        if (c.aims) {
            // Both vectors have length one, so 0.96 is the cosine of about 16 degrees.
            EXPECT_GT(Vector3::Dot(forward, towards), 0.96f) << "turned to the meteor";
        } else {
            EXPECT_LT(AngleToPose(TurretAI::WaitingPose()), 2.0f) << "in the waiting pose";
        }
        EXPECT_EQ(Turret()->meteorList.empty(), c.fires) << "a meteor shot at leaves the list";
        Engine::Destroy(meteor->Root());
        // A bullet whose meteor is gone needs some frames to vanish; one left over would count as
        // a shot in the next round.
        engine.StepFrames(40);
        Turret()->meteorList.clear();
    }
}

// A meteor behind the head is not shot until the head has turned.
TEST_F(TurretTest, NoBulletLeavesUntilTheHeadHasTurned) {
    StartSwitchedOn();
    Turret()->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
    MeteorScript* meteor = MeteorAway(10, {0, 0, -1});
    engine.Step();
    EXPECT_TRUE(Flying().empty());
    // The meteor is well within range at 10, so the turn is what holds back the shot.
    ASSERT_TRUE(engine.RunUntil([this] { return !Flying().empty(); }, 3));
    EXPECT_EQ(Played("lasershot"), 1);
    // The bullet homes in and the meteor falls as a turret kill.
    ASSERT_TRUE(engine.RunUntil([meteor] { return meteor->hitted; }, 2));
    EXPECT_FALSE(meteor->fallPref) << "knocked down";
}

TEST_F(TurretTest, AtRestTheTurretShootsNothingAndABulletWithoutTargetVanishes) {
    Start();
    MeteorAway(8);
    // The meteor at 8 stays in range throughout, so the state is the reason that nothing is shot.
    for (const int state : {BoostManagement::READY, BoostManagement::SPENT}) {
        Activation()->turretBoostNum = state;
        engine.RunFor(1.5);
        EXPECT_TRUE(Flying().empty()) << state;
        EXPECT_LT(AngleToPose(TurretAI::RestPose()), 3.0f) << state;
    }
    Activation()->TurretGetReward();
    ASSERT_TRUE(engine.RunUntil([this] { return !Flying().empty(); }, 3));
    Ondara::BulletScp* bullet = Flying().front();
    // The bullet's target is a part below the meteor's root, so the parent is destroyed to remove
    // the whole meteor. It is also the last one, so no new bullet can follow and the empty result
    // below holds.
    Engine::Destroy(bullet->target->gameObject()->transform()->parent()->gameObject());
    engine.StepFrames(3);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
