/*
 * Drives meteors from their spawn limits through creation, price and flight to a knock-down or an
 * unpaid exit, on a scene whose own spawning stays off unless a test asks for it. Several tests
 * replay randomness: they seed, run the game's call, seed again and make the same draws by hand,
 * so the order and number type of each draw are part of what is checked. Payment tests compare the
 * wallet with the currency reports, which tell a kill by hand from one by the turret. Time passes
 * just through the engine's steps, so values read before a step show the state as first made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Random.h"
#include "Engine/World/Camera.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Collider.h"
#include "World/Meteors/FloatingPrice.h"
#include "World/MeteorFixture.h"

namespace {

using Engine::Random;
using Testing::MeteorTest;

// Earned compares the whole string, repeated word included. A source that no longer matches sums
// to 0, so a check that expects 0 would still pass while one that expects an amount would fail.
constexpr const char* BY_CLICK = "meteor_explosion_by_click meteor_explosion_by_click";
constexpr const char* BY_TURRET = "meteor_explosion_by_turret meteor_explosion_by_turret";

// The spawn limits stay within the research-scaled ranges; a factor near 0
// (or NaN) is held at the minimum, so meteors never come every frame.
TEST_F(MeteorTest, SpawnLimitsScaleWithTheFrequencyResearchAndNeverFallToNothing) {
    Start();
    struct Case {
        double w;
        float expected;
    };
    // A factor of 1 or 0.5 passes through, -2 comes out as 2 because the sign is dropped, and 0,
    // 1e-7 and NaN end at the minimum. NaN needs its own case: it compares false with every
    // number, so a plain less-than test would let it through.
    for (const Case c : {Case{1, 1}, Case{0.5, 0.5f}, Case{-2, 2}, Case{0, MeteorManager::MIN_FREQUENCY_FACTOR},
                         Case{1e-7, MeteorManager::MIN_FREQUENCY_FACTOR}, Case{NAN, MeteorManager::MIN_FREQUENCY_FACTOR}}) {
        epic->wMeteorsOccurFrequently = c.w;
        ASSERT_FLOAT_EQ(MeteorManager::FrequencyFactor(), c.expected) << c.w;
        // The limits are random, so twenty draws per factor give a value outside its range a fair
        // chance to show. At a factor of 0.5 the first bad limit has to lie between 2.5 and 15.
        for (int i = 0; i < 20; ++i) {
            Meteors()->GetMeteorLimitsAtStart();
            EXPECT_GE(Meteors()->badMeteorLimit, 5 * c.expected);
            EXPECT_LE(Meteors()->badMeteorLimit, 30 * c.expected);
            EXPECT_GE(Meteors()->goodMeteorLimit, 180 * c.expected);
            EXPECT_LE(Meteors()->goodMeteorLimit, 240 * c.expected);
            // Later limits use other ranges than the first ones: bad goes from 5-30 to 10-45, good
            // from 180-240 to 120-180. Both calls come before the checks, since a limit left from
            // the start, say a good one of 200 at factor 1, would break the new bound of 180.
            Meteors()->SetMeteorLimits(1);
            Meteors()->SetMeteorLimits(2);
            EXPECT_GE(Meteors()->badMeteorLimit, 10 * c.expected);
            EXPECT_LE(Meteors()->badMeteorLimit, 45 * c.expected);
            EXPECT_GE(Meteors()->goodMeteorLimit, 120 * c.expected);
            EXPECT_LE(Meteors()->goodMeteorLimit, 180 * c.expected);
        }
    }
    // With the minimum, an idle player still waits at least a few frames.
    epic->wMeteorsOccurFrequently = 0;
    // Start switched spawning off, and with it off the count below would hold whatever the limits
    // were. The timer goes back to 0 so that the three frames measure a full wait.
    Meteors()->disableMeteorSpawning = false;
    Meteors()->SetMeteorLimits(1);
    Meteors()->badMeteorTimer = 0;
    const int before = Meteors()->meteorParent->childCount();
    engine.StepFrames(3);
    EXPECT_EQ(Meteors()->meteorParent->childCount(), before);
}

// Each price draws from the shared random stream in the written order; the
// test replays the same draws from the same seed.
TEST_F(MeteorTest, PricesDrawInTheirOrderAndSkinsDoubleThemOnce) {
    Start();
    epic->gMeteorPriceIncreaseByRate = 1.5;
    const double m = wallet->moneyPerSec;
    const double g = 1.5;
    // The number types matter as much as the bounds: the money factor is drawn with floats and the
    // other values with ints, which picks different overloads of Random::Range. A replay with the
    // wrong type would not reproduce the price.
    struct Kind {
        const char* name;
        double (MeteorManager::*price)();
        int gemRoll;
        int gemLow, gemHigh;
        float moneyLow, moneyHigh;
        int flatLow, flatHigh;
    };
    const Kind kinds[] = {{"bad", &MeteorManager::BadMeteorPrice, 150, 1, 3, 5, 25, 100, 600},
                          {"good", &MeteorManager::GoodMeteorPrice, 300, 20, 30, 100, 200, 2000, 5000}};
    struct Skin {
        int christmas, valentine;
        double factor;
    };
    // The last case owns both skins and still expects 2, not 4: the doubling is shared, not
    // applied once for each skin.
    for (const Skin skin : {Skin{0, 0, 1}, Skin{1, 0, 2}, Skin{0, 1, 2}, Skin{1, 1, 2}}) {
        database->Set(LocalData::ChristmasTurret, skin.christmas);
        database->Set(LocalData::ValentineTurret, skin.valentine);
        for (const Kind& kind : kinds) {
            int gems = 0;
            for (int seed = 1; seed <= 60; ++seed) {
                Random::InitState(seed);
                const double price = (Meteors()->*kind.price)();
                Random::InitState(seed);
                const int roll = Random::Range(0, 1000);
                double expected = 0;
                // The bound belongs to the gem outcome, so a roll of exactly 150 makes a bad
                // meteor pay gems. With g at 1.5, a gem draw of 2 is worth 3 gems, or 6 with a
                // skin.
                if (roll <= kind.gemRoll) {
                    expected = g * Random::Range(kind.gemLow, kind.gemHigh);
                    ++gems;
                } else {
                    // Drawn in a statement of its own, because C++ does not fix which operand of a
                    // sum is evaluated first and the two draws could swap. With m at 10, a factor
                    // of 10 and a flat part of 300 give 10 * 10 * 1.5 + 300 = 450: the research
                    // scales the income part, not the flat one. A skin then doubles the whole to
                    // 900.
                    const float factor = Random::Range(kind.moneyLow, kind.moneyHigh);
                    expected = m * factor * g + Random::Range(kind.flatLow, kind.flatHigh);
                }
                ASSERT_DOUBLE_EQ(price, expected * skin.factor) << kind.name << " seed " << seed;
                ASSERT_EQ(Meteors()->rewardIsDiamond, roll <= kind.gemRoll);
            }
            EXPECT_GT(gems, 0) << kind.name << ": the seeds reach the gem outcome too";
        }
        // The bullet meteor draws its b right after the roll, for both outcomes.
        for (int seed = 1; seed <= 60; ++seed) {
            Random::InitState(seed);
            const double price = Meteors()->BulletMeteorPrice();
            Random::InitState(seed);
            // Here b serves both outcomes: as gems, 20 is worth 1.5 * 20 = 30, and as money it
            // multiplies the income, 10 * 20 * 1.5 plus the flat draw. Drawing it inside a branch
            // would still give the right price, but the seeded creation test below relies on the
            // same order.
            const int roll = Random::Range(0, 1000);
            const int b = Random::Range(10, 30);
            const double expected = roll <= 80 ? g * b : m * b * g + Random::Range(100, 600);
            ASSERT_DOUBLE_EQ(price, expected * skin.factor) << "bullet seed " << seed;
        }
    }
}

// A meteor is made in a fixed order of draws: the new limit, the spin, the
// heading, the price, then speed and sway.
TEST_F(MeteorTest, ASeededMeteorDrawsItsLimitSpinHeadingPriceAndFlightInOrder) {
    Start();
    // Seeding comes after Start, so draws made while the scene starts cannot shift the sequence.
    // No frame is stepped before the checks either, as the meteor would then replace its spin.
    Random::InitState(77);
    MeteorScript* meteor = Meteors()->BulletAstronautMeteors();
    const float limit = Meteors()->badMeteorLimit;
    const float yaw = meteor->Root()->transform()->localEulerAngles().y;

    Random::InitState(77);
    EXPECT_FLOAT_EQ(limit, Random::Range(10.0f, 45.0f));
    // One draw decides the sign for all three axes, so the spin is either wholly positive or
    // wholly negative. The three sizes are drawn into named values first, because the evaluation
    // order of constructor arguments is not fixed.
    const float sign = Random::Range(0, 100) < 50 ? -1.0f : 1.0f;
    const auto spinX = static_cast<float>(Random::Range(15, 25));
    const auto spinY = static_cast<float>(Random::Range(15, 25));
    const auto spinZ = static_cast<float>(Random::Range(15, 25));
    EXPECT_EQ(meteor->randomRotation, Engine::Vector3(spinX, spinY, spinZ) * sign) << "before the meteor's own redraw";
    // An angle read back from a rotation can come out as -90 where 270 was set, so both sides are
    // brought into 0 to 360 and compared with a tolerance.
    EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), std::fmod(Random::Range(0.0f, 360.0f) + 360.0f, 360.0f), 1e-2f);
    const int roll = Random::Range(0, 1000);
    const int b = Random::Range(10, 30);
    // The worth research is not set in this test, so its factor is left out: a roll of 50 with b
    // at 12 pays 12 gems.
    const double price = roll <= 80 ? b : wallet->moneyPerSec * b + Random::Range(100, 600);
    EXPECT_DOUBLE_EQ(meteor->rewardMag, price);
    EXPECT_EQ(meteor->speed, Random::Range(0.4f, 0.75f));
    EXPECT_EQ(meteor->sinMag, Random::Range(0.05f, 0.25f));
    EXPECT_EQ(meteor->Root()->name(), "bad meteor");
    EXPECT_EQ(meteor->Root()->transform()->parent(), Meteors()->meteorParent.Get());
    ASSERT_EQ(Turret()->meteorList.size(), 1u);
    EXPECT_EQ(Turret()->meteorList[0].meteorObj.Get(), meteor->Root());
}

TEST_F(MeteorTest, WithoutMoneyNoMeteorComesButTheTimersRunAndOnDemandMeteorsStillCome) {
    Start(true);
    wallet->moneyNum = 1;
    // Both limits are far shorter than the two seconds that follow, so the lack of money is what
    // holds the meteors back.
    Meteors()->badMeteorLimit = 0.5f;
    Meteors()->goodMeteorLimit = 0.5f;
    engine.RunFor(2);
    EXPECT_EQ(Meteors()->meteorParent->childCount(), 0);
    EXPECT_GT(Meteors()->badMeteorTimer, 1.9f);
    ASSERT_NE(Meteors()->TutorialAstronautMeteors(), nullptr);
    EXPECT_EQ(Meteors()->meteorParent->childCount(), 1);
    // Just the bad meteors' wait starts over. The good meteors' timer stays past its limit, which
    // is why a good one comes as soon as there is money.
    EXPECT_EQ(Meteors()->badMeteorTimer, 0) << "the on-demand meteor restarts the bad meteors' wait";
    // The first frame with money brings the good meteor whose limit had passed.
    wallet->moneyNum = 100;
    engine.Step();
    EXPECT_EQ(Meteors()->meteorParent->childCount(), 2);
    EXPECT_EQ(Meteors()->meteorParent->GetChild(1)->gameObject()->name(), "good meteor");
}

// After 30 s without a touch meteors come four times as often, unless the
// turret is bought; a press makes the player active again.
TEST_F(MeteorTest, TheIdleFactorFollowsTouchesAndTheBoughtTurret) {
    Start(true);
    engine.RunFor(31);
    EXPECT_EQ(Meteors()->idleConstant, 4);
    Engine::Input::SimulatePointerDown(10, 10);
    // The frame has to run while the pointer is down, since the press is what it must notice; the
    // release comes after it and is not needed for the factor to drop.
    engine.Step();
    Engine::Input::SimulatePointerUp(10, 10);
    EXPECT_EQ(Meteors()->idleConstant, 1);
    Activation()->TurretGetIAP();
    engine.RunFor(31);
    EXPECT_EQ(Meteors()->idleConstant, 1);
}

// A tap through the real raycast at the meteor's place on screen knocks it
// down by hand: paid once, at its price, with its price text floating up.
TEST_F(MeteorTest, ATapOnAMeteorPaysItsPriceOnceAndShowsIt) {
    Start();
    MeteorScript* meteor = MeteorAt(2, 12);
    // A fixed reward replaces the drawn one, so the reports can be compared exactly.
    meteor->rewardMag = 750;
    meteor->rewardIsDiamond = false;
    engine.Step();
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(meteor->transform()->position());
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), hit));
    const double before = wallet->moneyNum;
    ASSERT_TRUE(MeteorScript::KnockDownTapped(hit.collider->gameObject()));
    EXPECT_EQ(Played("meteorfall"), 1);
    engine.RunFor(0.2);
    // Income keeps flowing during the 0.2 s, so the tolerance is a quarter second of it; the
    // reports carry no income and are compared exactly.
    EXPECT_NEAR(wallet->moneyNum - before, 750, wallet->moneyPerSec * 0.25);
    EXPECT_DOUBLE_EQ(Earned(BY_CLICK), 750);
    EXPECT_EQ(EventCount("Meteor_Down_by_Human"), 1);
    EXPECT_EQ(Ondara::StatsManager::Instance->meteorTakeDowns, 1);
    EXPECT_EQ(Activation()->totalMoneyFromMeteor, 0) << "only turret kills count as the turret's";
    EXPECT_TRUE(Turret()->meteorList.empty());
    auto prices = Meteors()->meteorTextParent->gameObject()->GetComponentsInChildren<Ondara::FloatingPrice>();
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0]->text(), "<sprite index=0> 750");
    ASSERT_NE(prices[0]->label(), nullptr);
    EXPECT_EQ(prices[0]->label()->text, "<sprite index=0> 750");
    // Tapped again while it shrinks away: nothing more.
    meteor->KnockDownByHand();
    engine.RunFor(0.5);
    EXPECT_DOUBLE_EQ(Earned(BY_CLICK), 750);
    EXPECT_EQ(Meteors()->meteorParent->childCount(), 0);
    engine.RunFor(2);
    EXPECT_TRUE(Meteors()->meteorTextParent->gameObject()->GetComponentsInChildren<Ondara::FloatingPrice>().empty())
        << "the price removes itself";
}

// A bullet and a tap in the same step: one payment, as a turret kill with
// the worth research; a bullet after a tap pays nothing more.
TEST_F(MeteorTest, AMeteorTappedAndShotIsPaidOnce) {
    Start();
    // The research raises what turret kills pay and leaves kills by hand alone, so 100 gems become
    // 200 or stay 100. The amount alone thus shows which way the knock-down was settled.
    epic->qIncreaseMeteorWorth = 2;
    struct Case {
        const char* name;
        bool tapFirst;
        double turretPaid;
        double handPaid;
    };
    for (const Case c : {Case{"same step", false, 200, 0}, Case{"tap, then bullet", true, 0, 100}}) {
        // Reports and the turret's total add up over time, so both are emptied for each case.
        analytics.eventAnalytics->calls.clear();
        Activation()->totalGemFromMeteor = 0;
        MeteorScript* meteor = MeteorAt(2, 12);
        meteor->rewardMag = 100;
        meteor->rewardIsDiamond = true;
        engine.Step();
        meteor->KnockDownByHand();
        // This step is the one difference between the cases. Without it the tap is still pending
        // when the bullets arrive, and the turret takes the kill; with it the tap has already been
        // settled.
        if (c.tapFirst) engine.Step();
        meteor->bulletCounter += 1;
        meteor->bulletCounter += 1;  // two bullets in one step are one knock-down
        engine.RunFor(0.5);
        EXPECT_DOUBLE_EQ(Earned(BY_TURRET, "Gem"), c.turretPaid) << c.name;
        EXPECT_DOUBLE_EQ(Earned(BY_CLICK, "Gem"), c.handPaid) << c.name;
        EXPECT_DOUBLE_EQ(Activation()->totalGemFromMeteor, c.turretPaid) << c.name;
        EXPECT_EQ(EventCount("Meteor_Down") + EventCount("Meteor_Down_by_Human"), 1) << c.name;
    }
    // The stored total still holds the first case's 200: the hand's 100 gems are not added to it,
    // and resetting the field in memory did not write it.
    EXPECT_EQ(database->GetString(LocalData::MeteorDiamond), "200");
}

TEST_F(MeteorTest, AMeteorAtTheEndOfItsPathOrBelowTheSkyLeavesUnpaid) {
    Start();
    MeteorScript* flying = MeteorAt(2, 12, 0.5f);
    MeteorScript* sinking = MeteorAt(2, 12);
    // MeteorAt puts a body at its parent's height, so a local height of -0.5 is below the sky. The
    // other meteor keeps its height and has to fly to the end, which is why it is still there
    // after the first half second.
    sinking->transform()->SetLocalPosition({0, -0.5f, 10});
    ASSERT_EQ(Turret()->meteorList.size(), 2u);
    engine.RunFor(0.5);
    EXPECT_EQ(Meteors()->meteorParent->childCount(), 1) << "the sunk one left";
    EXPECT_TRUE(engine.RunUntil([&] { return Meteors()->meteorParent->childCount() == 0; }, 10));
    EXPECT_TRUE(Turret()->meteorList.empty());
    EXPECT_EQ(Ondara::StatsManager::Instance->meteorTakeDowns, 0);
    EXPECT_EQ(Earned(BY_CLICK) + Earned(BY_TURRET), 0);
    (void)flying;
}

}  // namespace
