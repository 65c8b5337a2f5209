/*
 * Follows astronauts on foot from their creation to their arrival and compares the colony's counts
 * with the economy's. A deployed walker leaves the rocket, is counted as on its way once it
 * starts, and moves into the population when it arrives; idle walkers and the bullet astronaut use
 * the same parent object but change no count. Since the number of children under that parent
 * serves as the number of walkers, the tests keep other sources of walkers away where an exact
 * number matters. Cloning is switched off where the population must match exactly.
 */
#include <gtest/gtest.h>

#include "Economy/EconomyFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/PartMaterial.h"
#include "Engine/World/MeshRenderer.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Walkers/AnimalRunningAI.h"
#include "World/Walkers/RandomAstroCreator.h"

namespace {

using Ondara::AnimalRunningAI;

class WalkersTest : public Testing::EconomyTest {
protected:
    // The first colony gets room for 100, so a walker is not turned away for lack of space unless
    // a test lowers the capacity itself.
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
        colonies->GetColony(0).colonySpec->colonyCapacity = 100;
    }
    Ondara::GameColoniesManager::ColoniesInGameModel& Colony() { return colonies->GetColony(0); }
    // Counts every child of the parent, whether deployed, idle or a bullet astronaut. A destroyed
    // one is gone from the count after a frame.
    int Walkers() const { return wallet->astronautParent->childCount(); }
    // Asks for one astronaut and sets the timer so that it is due in the very next frame. The
    // walker exists when this returns, but has not yet started and is not yet counted as on its
    // way.
    void Deploy() {
        wallet->astroCreateNum = 1;
        wallet->timer2 = 1;
        engine.Step();
    }
};

TEST_F(WalkersTest, ADeployedAstronautWalksTheRoadAndMovesIntoItsColony) {
    const double population = Colony().colonyPopulation;
    Deploy();
    ASSERT_EQ(Walkers(), 1);
    engine.Step();
    EXPECT_EQ(Colony().colonyOnTheWayPopulation, 1) << "counted on the way once it starts";
    ASSERT_TRUE(engine.RunUntil([this] { return Walkers() == 0; }, 60));
    EXPECT_EQ(Colony().colonyOnTheWayPopulation, 0);
    // At least one more, not exactly one, because cloning goes on during the walk.
    EXPECT_GE(Colony().colonyPopulation, population + 1);
    engine.Step();
    EXPECT_EQ(wallet->astronautNum, Colony().colonyPopulation) << "the economy counts it in the colony";
}

// Upgrading replaces the building and its path; a walker on its way follows
// the colony's new path instead of holding the old, destroyed one.
TEST_F(WalkersTest, AWalkerOnItsWayArrivesThoughItsColonyIsUpgradedMeanwhile) {
    wallet->cloningRateMultiplier = 0;
    auto* creator = Ondara::RandomAstroCreator::Instance;
    // Timers this far ahead keep idle walkers out, so that Walkers() stands for the deployed one
    // alone.
    creator->event1timer = creator->event2timer = creator->event3timer = 1000;
    const double population = Colony().colonyPopulation;
    Deploy();
    // Half a second puts the walker on the old path and into the count before the upgrade takes
    // that path away.
    engine.RunFor(0.5);
    ASSERT_EQ(Walkers(), 1);
    ASSERT_EQ(Colony().colonyOnTheWayPopulation, 1);
    colonies->UpgradeTheColonyHouse(0, Colony().colonyLevel + 1);
    // Set again after the upgrade, so that the capacity of the new level cannot decide whether the
    // walker gets in.
    Colony().colonySpec->colonyCapacity = 100;
    ASSERT_TRUE(engine.RunUntil([this] { return Walkers() == 0; }, 60));
    EXPECT_EQ(Colony().colonyOnTheWayPopulation, 0);
    EXPECT_EQ(Colony().colonyPopulation, population + 1);
}

// A top-level colony trims its reversed path while the walker walks, not
// where it starts: a house-to-cave walker starts inside the building.
TEST_F(WalkersTest, AHouseToCaveWalkerOfATopLevelColonyStartsAtTheBuilding) {
    wallet->cloningRateMultiplier = 0;
    auto* creator = Ondara::RandomAstroCreator::Instance;
    creator->event1timer = creator->event2timer = creator->event3timer = 1000;
    for (const int level : {1, AnimalRunningAI::TOP_LEVEL}) {
        SCOPED_TRACE(level);
        colonies->UpgradeTheColonyHouse(0, level);
        Colony().colonySpec->colonyCapacity = 100;
        // With the other slots at level 0, the walker has no colony to come from but the first.
        for (int other = 1; other < Ondara::GameColoniesManager::SLOT_COUNT; ++other) colonies->UpgradeTheColonyHouse(other, 0);
        // The path runs from the road to the house: its last point is in the building and the one
        // before it at the door. A walker that leaves the house takes it in reverse and must start
        // nearer to the last point.
        const auto& path = Colony().colonyWayPoints;
        const Engine::Vector3 building = path[path.size() - 1]->position();
        const Engine::Vector3 door = path[path.size() - 2]->position();
        Ondara::RandomAstroCreator::Instance->CreateHouseToCave();
        engine.Step();
        ASSERT_EQ(Walkers(), 1);
        const Engine::Vector3 start = wallet->astronautParent->GetChild(0)->position();
        EXPECT_LT(Engine::Vector3::Distance(start, building), Engine::Vector3::Distance(start, door));
        // Removed and followed by a frame, so that the next level again finds exactly one walker.
        Engine::Destroy(wallet->astronautParent->GetChild(0)->gameObject());
        engine.Step();
    }
}

TEST_F(WalkersTest, AWalkerWithNoRoomIsDestroyedWithoutCounting) {
    // Nine inside and one on its way fill the ten places, so there is no room although the
    // population alone is below the capacity.
    Colony().colonySpec->colonyCapacity = 10;
    Colony().colonyPopulation = 9;
    Colony().colonyOnTheWayPopulation = 1;
    wallet->cloningRateMultiplier = 0;
    // Created straight from the prefab, past the economy's own deployment, so that a walker exists
    // although the colony is full. The one on its way was entered by hand and must still be there
    // afterwards.
    Engine::GameObject* walker = Engine::Instantiate(wallet->animalPref.Get(), wallet->astronautParent.Get());
    walker->SetActive(true);
    engine.Step();
    engine.Step();
    EXPECT_EQ(Walkers(), 0);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, AnimalRunningAI::NO_COLONY));
    EXPECT_EQ(Colony().colonyOnTheWayPopulation, 1);
    EXPECT_EQ(Colony().colonyPopulation, 9);
}

TEST_F(WalkersTest, IdleWalkersReachTheirEndAndChangeNoCount) {
    auto* creator = Ondara::RandomAstroCreator::Instance;
    ASSERT_NE(creator, nullptr);
    wallet->cloningRateMultiplier = 0;
    Colony().colonySpec->colonyCapacity = 10;
    const double population = Colony().colonyPopulation;
    creator->CreateHouseToCave();
    creator->CreateCaveToHouse();
    creator->CreateRocketToCave();
    // The three calls create their walkers at once, so they are counted before a frame runs and
    // before an idle timer can add another.
    ASSERT_EQ(Walkers(), 3);
    engine.Step();
    for (Engine::Transform* child : wallet->astronautParent->GetChildren()) {
        EXPECT_EQ(child->gameObject()->name(), Ondara::RandomAstroCreator::WALKER_NAME);
        EXPECT_LT(child->position().magnitude(), 100) << "placed at the start of its way";
        // Dressed orange, and shown so: each part wears the material its name says.
        for (Engine::Transform* part : child->GetChild(0)->GetChildren()) {
            const auto* named = part->gameObject()->GetComponent<Engine::PartMaterial>();
            const auto* shown = part->gameObject()->GetComponent<Engine::MeshRenderer>();
            // Parts without a named material are skipped, and before shown is used, so such a part
            // needs no renderer.
            if (named == nullptr) continue;
            // rfind with position 0 looks at the start of the text alone, so this asks whether the
            // name begins with "orange_".
            EXPECT_EQ(named->material.rfind("orange_", 0), 0u) << named->material;
            EXPECT_EQ(shown->material->name, named->material);
        }
    }
    // The long timers keep new idle walkers from appearing, without which the wait for an empty
    // road might not end.
    creator->event1timer = creator->event2timer = creator->event3timer = 1000;
    ASSERT_TRUE(engine.RunUntil([this] { return Walkers() == 0; }, 90));
    EXPECT_EQ(Colony().colonyPopulation, population);
    EXPECT_EQ(Colony().colonyOnTheWayPopulation, 0);

    Ondara::RocketAnimation::Instance->Situation = 5;  // in the air: no walker from the rocket
    creator->CreateRocketToCave();
    EXPECT_EQ(Walkers(), 0);
}

TEST_F(WalkersTest, EachIdleTimerFiresOneOrTwoWalkers) {
    auto* creator = Ondara::RandomAstroCreator::Instance;
    int ones = 0;
    int twos = 0;
    for (int round = 0; round < 200; ++round) {
        // The first timer runs out in the next frame while the other two stay far off, so the
        // walkers made in that frame come from one event.
        creator->event1timer = 0.001f;
        creator->event2timer = creator->event3timer = 1000;
        const int before = Walkers();
        engine.Step();
        const int made = Walkers() - before;
        ASSERT_TRUE(made == 1 || made == 2) << made;
        (made == 1 ? ones : twos) += 1;
        // The timer is drawn anew when it fires. The lower limit leaves 0.1 for frame time that
        // may already have been taken off.
        EXPECT_GE(creator->event1timer, creator->ranMin - 0.1f);
        EXPECT_LE(creator->event1timer, creator->ranMax);
        for (Engine::Transform* child : wallet->astronautParent->GetChildren()) Engine::Destroy(child->gameObject());
        engine.Step();
    }
    // If one and two were equally likely, about 100 rounds of each would be expected with a spread
    // of about 7, so 70 leaves more than four times that spread for chance.
    EXPECT_GT(ones, 70);
    EXPECT_GT(twos, 70);
}

TEST_F(WalkersTest, TheTappedBulletAstronautTurnsBackFromWhereItWas) {
    // The place in the table is the waypoint index at the tap, the value the index to go on from.
    // Indices 0 to 3 go to 3, 4 and 5 go to 2, and 6 goes to 0, while 7 and 8 stay: a walker
    // tapped at 5 continues at 2.
    const int expected[] = {3, 3, 3, 3, 2, 2, 0, 7, 8};
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        Engine::GameObject* object = Engine::Instantiate(wallet->bulletAstroModel.Get(), wallet->astronautParent.Get());
        auto* walker = object->GetComponent<AnimalRunningAI>();
        walker->isBulletAstronaut = true;
        walker->astroSitu = 4;
        walker->idle = true;
        // The path is handed over before the walker becomes active, so that its first frame
        // already finds it.
        walker->UpdateWaypoints(wallet->bulletAstronautWaypoints);
        object->SetActive(true);
        engine.Step();
        // Set after the first frame, so that the walker's own start cannot overwrite the index or
        // the stopped state.
        walker->wpIndex = index;
        walker->move = false;
        // No frame runs between this call and the checks, so the routine has to set the index and
        // both flags before its first wait.
        walker->StartCoroutine(walker->ResetBulletWaypoints());
        EXPECT_EQ(walker->wpIndex, expected[index]);
        EXPECT_TRUE(walker->move);
        EXPECT_TRUE(walker->goingBack);
        Engine::Destroy(object);
        engine.Step();
    }
}

TEST_F(WalkersTest, ABulletAstronautJumpsUntilTappedThenWalksIntoAColonyWithoutCounting) {
    // The chance is raised so far that the next deployed astronaut is a bullet astronaut; the
    // ASSERT below stops the test if it is not.
    wallet->bulletAstronautSpawnChance = 5000;
    wallet->cloningRateMultiplier = 0;
    const double population = Colony().colonyPopulation;
    Deploy();
    ASSERT_EQ(Walkers(), 1);
    auto* walker = wallet->astronautParent->GetChild(0)->gameObject()->GetComponent<AnimalRunningAI>();
    ASSERT_TRUE(walker->isBulletAstronaut);
    ASSERT_TRUE(engine.RunUntil([walker] { return !walker->move; }, 30)) << "it stops to jump";
    // Starts the walk back directly instead of tapping. Without it the astronaut would keep
    // jumping and the wait below would run out.
    walker->StartCoroutine(walker->ResetBulletWaypoints());
    ASSERT_TRUE(engine.RunUntil([this] { return Walkers() == 0; }, 60));
    EXPECT_FALSE(wallet->bulletAstronautExist);
    EXPECT_EQ(Colony().colonyPopulation, population);
    EXPECT_EQ(Colony().colonyOnTheWayPopulation, 0);
}

// Takes the economy scene without the set-up of WalkersTest, because the time from the building of
// the scene is itself under test here.
class FirstSecondTest : public Testing::EconomyTest {};

TEST_F(FirstSecondTest, NoAstronautIsLostToTheFirstSecond) {
    BuildScene();
    engine.RunFor(0.5);
    const double aboard = wallet->astronautInRocket;
    colonies->GetColony(0).colonySpec->colonyCapacity = 100;
    wallet->astroCreateNum = 1;
    // The same request that deploys an astronaut elsewhere, made about half a second after the
    // start. It must neither create a walker nor take one from the rocket.
    wallet->timer2 = 1;
    engine.Step();
    EXPECT_EQ(wallet->astronautParent->childCount(), 0);
    EXPECT_EQ(wallet->astronautInRocket, aboard) << "the astronaut stays aboard";
    // Brings the time to about 1.1 seconds, just past the first second; the request is then made
    // afresh.
    engine.RunFor(0.6);
    wallet->astroCreateNum = 1;
    wallet->timer2 = 1;
    engine.Step();
    EXPECT_EQ(wallet->astronautParent->childCount(), 1);
    EXPECT_EQ(wallet->astronautInRocket, aboard - 1);
}

// Twenty astronauts leave the rocket and every one arrives: the colony's
// counts and the rocket's agree with the economy's own figures.
TEST_F(WalkersTest, TwentyDeployedAstronautsAllArrive) {
    const double aboard = wallet->astronautInRocket;
    const double startPopulation = wallet->astronautNum;
    int deployed = 0;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // deployed still holds the number from the previous poll, while the rocket's figure is
            // current. The second condition therefore stops the requests as soon as the twentieth
            // has left, before deployed catches up.
            if (deployed < 20 && wallet->astronautInRocket > aboard - 20) {
                wallet->astroCreateNum = 1;
                wallet->timer2 = 1;
            }
            deployed = static_cast<int>(aboard - wallet->astronautInRocket);
            // Both parts are needed: the road can be empty between two deployments, and the
            // twentieth has still to walk after it leaves the rocket.
            return deployed == 20 && Walkers() == 0;
        },
        120));
    // One more frame lets the economy take over the last arrival before its figures are compared
    // with the colony's.
    engine.Step();
    EXPECT_EQ(wallet->astronautInRocket, aboard - 20);
    EXPECT_EQ(wallet->walkingnum, 0);
    EXPECT_EQ(Colony().colonyOnTheWayPopulation, 0);
    EXPECT_EQ(wallet->astronautNum, Colony().colonyPopulation);
    EXPECT_GE(wallet->astronautNum, startPopulation + 20) << "all twenty arrived (cloning may add more)";
}

}  // namespace
