/*
 * Sends the rocket through its trips and checks what each one leaves behind: a refilled rocket, a
 * raised multiplier, launch counts and sounds. Situation is the state the tests wait on: 0 is rest
 * on the pad, and emptying astronautInRocket there starts a trip. A planet change enters the same
 * cycle partway, through a key that must be stored before the scene is built. The last test checks
 * the multiplier's texts.
 */
#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Rocket/RocketMultiplierDisplay.h"
#include "World/Rocket/RocketMultiplierTimer.h"

namespace {

using Ondara::RocketAnimation;

class RocketTest : public Testing::EconomyTest {
protected:
    RocketAnimation* Rocket() const { return RocketAnimation::Instance; }
    float Height() const { return Rocket()->rocketObj->transform()->localPosition().y; }
    // Waits twice on purpose: the rocket is still at rest when it is emptied, so waiting straight
    // for state 0 would succeed before the trip began. False means that it did not leave within 1
    // s or did not return within 60 s.
    bool RunTrip() {
        wallet->astronautInRocket = 0;
        if (!engine.RunUntil([this] { return Rocket()->Situation != 0; }, 1)) return false;
        return engine.RunUntil([this] { return Rocket()->Situation == 0; }, 60);
    }
};

TEST_F(RocketTest, AnEmptyRocketAtRestLaunchesOnTheNextFrameAndComesBackFull) {
    BuildAndStart();
    ASSERT_EQ(Rocket()->Situation, 0);
    wallet->astronautInRocket = 0;
    engine.Step();
    EXPECT_EQ(Rocket()->Situation, 1);
    ASSERT_TRUE(engine.RunUntil([this] { return Rocket()->Situation == 0; }, 60));
    // Full means the wallet's capacity, so the landing refills the rocket before it reports rest.
    EXPECT_EQ(wallet->astronautInRocket, wallet->rocketCapacity);
    EXPECT_NEAR(Height(), RocketAnimation::PAD_HEIGHT, 1e-5f);
    EXPECT_EQ(Rocket()->roadObj->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(EventCount("Rocket_Flown"), 1);
    for (const char* sound : {"rocketdeparture2", "rocketlandingtrimmed", "rocketslowdown", "rocketdoor"}) {
        EXPECT_EQ(Played(sound), 1) << sound;
    }
}

TEST_F(RocketTest, ItReappearsHigherAfterALaunchThanAfterAPlanetChange) {
    // The key store says at start that a planet change brought the rocket.
    database->Set(LocalData::SceneRocket, 1);
    // Built but not started, since the first frames are what the test watches.
    BuildScene();
    ASSERT_TRUE(engine.RunUntil([this] { return Rocket()->Situation == 5; }, 1));
    // The height is read on the first frame seen in state 5, when the descent may already have
    // begun; the tolerance leaves room for that small move.
    EXPECT_NEAR(Height(), 40, 0.2f + 1e-4f) << "after a planet change";
    EXPECT_EQ(wallet->astronautInRocket, 0);
    ASSERT_TRUE(engine.RunUntil([this] { return Rocket()->Situation == 0; }, 60));
    // The landing clears the key. If it stayed set, the next trip could not be told from a planet
    // change and the height of 80 would not be reached.
    EXPECT_EQ(database->GetInt(LocalData::SceneRocket), 0);
    wallet->astronautInRocket = 0;
    ASSERT_TRUE(engine.RunUntil([this] { return Rocket()->Situation == 5; }, 60));
    EXPECT_NEAR(Height(), 80, 0.2f + 1e-4f) << "after a launch with rocketSpeed 2";
}

TEST_F(RocketTest, NoAstronautLeavesBeforeTheLandingAfterAPlanetChangeEnds) {
    database->Set(LocalData::SceneRocket, 1);
    BuildScene();
    // Room for 100 keeps a full colony from being the reason that nobody leaves.
    colonies->GetColony(0).colonySpec->colonyCapacity = 100;
    engine.RunFor(1.1);
    ASSERT_NE(Rocket()->Situation, 0);
    wallet->astronautInRocket = 10;  // as if the refill had come first
    wallet->astroCreateNum = 1;
    // The same two values are set again after the landing, and then one astronaut does leave. The
    // rocket's state is therefore what stopped the first one.
    wallet->timer2 = 1;
    engine.Step();
    EXPECT_EQ(wallet->astronautParent->childCount(), 0);
    ASSERT_TRUE(engine.RunUntil([this] { return Rocket()->Situation == 0; }, 60));
    EXPECT_EQ(wallet->astroMultiplier, 2) << "the landing's refill raises the multiplier like any trip";
    wallet->astroCreateNum = 1;
    wallet->timer2 = 1;
    engine.Step();
    EXPECT_EQ(wallet->astronautParent->childCount(), 1);
}

TEST_F(RocketTest, TheTutorialsFirstStepRefillsWithoutARaise) {
    BuildAndStart();
    // The hook is asked about the raise alone; the refill takes place whatever it answers.
    Rocket()->tripRaisesMultiplier = [] { return false; };
    ASSERT_TRUE(RunTrip());
    EXPECT_EQ(wallet->astronautInRocket, wallet->rocketCapacity);
    EXPECT_EQ(wallet->astroMultiplier, 1);
    Rocket()->tripRaisesMultiplier = [] { return true; };
    ASSERT_TRUE(RunTrip());
    EXPECT_EQ(wallet->astroMultiplier, 2);
    // One frame of 1/60 s has already run off the 300 by the time the wait returns, so an
    // untouched 300 would be wrong here.
    EXPECT_FLOAT_EQ(Ondara::RocketMultiplierTimer::Instance->Timer, 300 - 1.0f / 60) << "restarted from full";
}

TEST_F(RocketTest, LaunchCountsRestartOnEveryPlanetButNotForTheWholeGame) {
    BuildAndStart();
    ASSERT_TRUE(RunTrip());
    EXPECT_EQ(database->GetInt(LocalData::RocketLaunchCount), 1);
    EXPECT_EQ(database->GetInt(LocalData::PersistentRocketLaunchCount), 1);
    database->DeleteTemporary();  // what a planet change wipes
    ASSERT_TRUE(RunTrip());
    EXPECT_EQ(database->GetInt(LocalData::RocketLaunchCount), 1);
    EXPECT_EQ(database->GetInt(LocalData::PersistentRocketLaunchCount), 2);
}

TEST_F(RocketTest, TheMultiplierTextsShowTheClampedValueAndTheCap) {
    BuildAndStart();
    research->cRocketFlowBonusByRate = 1.5;  // a raise to 2.5 against a cap of 2
    wallet->AstroMuliplierPlus();
    engine.Step();
    const auto* display = wallet->astroMultiplierText->GetComponent<Engine::UIText>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->text, "x2.0");
    // The cap goes into the table's text of the maximum (no tables here: its missing-entry text).
    EXPECT_EQ(wallet->astroMaxMultiplierText->GetComponent<Engine::UIText>()->text,
              Ondara::LocalizationFacade::GetText("rocket_multiplier_max"));
    EXPECT_DOUBLE_EQ(Ondara::RocketMultiplierDisplay::MaxMultiplier(), 2.0);
    // One decimal, rounded, with a comma between thousands: 1234.56 becomes 1,234.6.
    EXPECT_EQ(Ondara::RocketMultiplierDisplay::MultiplierText(1234.56), "1,234.6");
}

}  // namespace
