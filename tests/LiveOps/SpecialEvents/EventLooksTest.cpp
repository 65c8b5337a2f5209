/*
 * Checks that a running event replaces the colony's meteor, shipping box and vehicle with its own,
 * and that the replaced things still work in play. The table test compares template pointers
 * before and after the events start, so it shows which look is in use without drawing anything.
 * The play tests then let the engine run until the seasonal truck has made a delivery and a meteor
 * has been knocked down. In each test the scene is built first and the event opened afterwards,
 * because the swap acts on managers that already exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Economy/EconomyFixture.h"
#include "Economy/Shipping/ShippingBoxManager.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "World/Meteors/MeteorManager.h"
#include "World/Meteors/MeteorScript.h"
#include "support/EventDates.h"

namespace {

using Engine::GameObject;
using Ondara::MeteorManager;
using Ondara::SpecialEvent;
using Ondara::SpecialEventManager;

// The events in running are opened in the given order, and looksOf names the one whose templates
// must win.
struct LooksCase {
    const char* name;
    std::vector<const char*> running;
    const char* looksOf;  // none: the colony keeps its own looks
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const LooksCase& c, std::ostream* out) { *out << c.name; }

class EventLooksTest : public Testing::EconomyTest, public ::testing::WithParamInterface<LooksCase> {
protected:
    // Lists the box template of each conveyor in order. The pointers are compared for identity
    // only and own nothing.
    std::vector<const GameObject*> Boxes() const {
        std::vector<const GameObject*> boxes;
        for (const auto& conveyor : fleet->shippingBoxManagers) boxes.push_back(conveyor->BoxPref.Get());
        return boxes;
    }
};

TEST_P(EventLooksTest, StartingTheRunningEventsSwapsInTheLooksTheyBring) {
    const LooksCase& c = GetParam();
    BuildScene();
    // The colony's own looks have to be noted before an event opens, since the swap overwrites
    // these fields.
    const GameObject* ownMeteor = MeteorManager::Instance->meteorPref.Get();
    const std::vector<const GameObject*> ownBoxes = Boxes();
    ASSERT_FALSE(ownBoxes.empty());
    for (const char* name : c.running) Testing::OpenEvent(name);
    // The manager waits for the event dates, so they are marked as retrieved before the single
    // step in which it initializes.
    Ondara::SpecialEventDateConfigHelper::Instance->retrievedData = true;
    engine.Step();
    ASSERT_TRUE(SpecialEventManager::Instance->isInitialize);

    // Covers both no event at all and an event that brings no looks, such as Valentine: the very
    // same templates must still be in place.
    if (c.looksOf == nullptr) {
        EXPECT_EQ(MeteorManager::Instance->meteorPref.Get(), ownMeteor);
        EXPECT_EQ(Boxes(), ownBoxes);
        EXPECT_FALSE(fleet->noelCar);
        return;
    }
    const SpecialEvent* event = SpecialEventManager::Instance->GetEvent(c.looksOf);
    // Without this check a missing template could match an empty field, and the comparisons below
    // would pass on two nulls.
    ASSERT_TRUE(event->customMeteorTemplate && event->customShippingBoxTemplate && event->customVehicleTemplate);
    EXPECT_EQ(MeteorManager::Instance->meteorPref.Get(), event->customMeteorTemplate.Get());
    // Each conveyor gets the same template, so the expected list repeats it once per conveyor.
    EXPECT_EQ(Boxes(), std::vector<const GameObject*>(ownBoxes.size(), event->customShippingBoxTemplate.Get()));
    // A vehicle of its own, waiting among the fleet's until the fleet sends it out.
    ASSERT_TRUE(fleet->noelCar);
    // The fleet must hold a copy and not the template itself, since the vehicle is moved and
    // switched on and off during play.
    EXPECT_NE(fleet->noelCar.Get(), event->customVehicleTemplate.Get());
    EXPECT_FALSE(fleet->noelCar->activeInHierarchy());
    EXPECT_EQ(fleet->noelCar->transform()->parent(), fleet->cars.front()->transform()->parent());
}

// The lambda names each test after its case, so the names must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Events, EventLooksTest,
                         ::testing::Values(
                             // The default dates run the starter packs beside Christmas; they bring no vehicle of their own.
                             LooksCase{"ChristmasWithTheStarterPacks", {"Christmas", "StarterPacks"}, "Christmas"},
                             LooksCase{"Halloween", {"Halloween"}, "Halloween"}, LooksCase{"Valentine", {"Valentine"}, nullptr},
                             LooksCase{"NoEvent", {}, nullptr}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A plain fixture, because the tests below take no table row and the one above expects a
// parameter.
class EventLooksPlayTest : public Testing::EconomyTest {};

// Two vehicles keep the deliveries going; now and then Christmas's own truck
// drives one along the fleet's road, and the belt loads presents into it.
TEST_F(EventLooksPlayTest, TheSeasonalVehicleDrivesADeliveryAndTheBeltLoadsItsPresents) {
    // The vehicles are stored before the scene is built, so that the fleet finds them when it
    // starts.
    database->Set(LocalData::VehicleSize, 4);
    database->Set(Ondara::Storage::StoredKey{"vehicle0", false, Ondara::Storage::StoredKeyType::INT}, 1);
    database->Set(Ondara::Storage::StoredKey{"vehicle1", false, Ondara::Storage::StoredKeyType::INT}, 2);
    BuildScene();
    Testing::OpenEvent("Christmas");
    engine.Step();
    ASSERT_TRUE(fleet->noelCar);
    GameObject* truck = fleet->noelCar.Get();
    // The truck takes only some of the deliveries, so the limit is generous. Both conditions must
    // hold in the same frame: this truck is the one being handled, and the fleet is in state 3,
    // where it waits for its load.
    ASSERT_TRUE(engine.RunUntil([&] { return fleet->handlingCar.Get() == truck && fleet->situ == 3; }, 1200))
        << "the truck came for a load";
    const GameObject* regular = fleet->cars.front().Get();
    EXPECT_TRUE(truck->activeInHierarchy());
    EXPECT_NEAR(truck->transform()->position().z, regular->transform()->position().z, 0.01f) << "on the fleet's road";
    const Ondara::ShippingBoxManager* belt = Ondara::ShippingBoxManager::activeInstance;
    ASSERT_NE(belt, nullptr);
    // The stopping place is one unit before the belt's last way point on the x axis, with some
    // slack for where the frame ends.
    EXPECT_NEAR(truck->transform()->position().x, belt->WayPoints.back()->transform()->position().x - 1, 0.6f) << "stopped at the belt's end";

    // Waiting for a box first matters, because the loop below would check nothing on an empty
    // list.
    ASSERT_TRUE(engine.RunUntil([&] { return !belt->OnTheWayList.empty(); }, 3));
    for (const auto& box : belt->OnTheWayList) EXPECT_NE(box.boxObj->transform()->Find("Present"), nullptr) << "a present, not a crate";
    // After its delivery the truck is switched off and not destroyed, so the pointer taken earlier
    // can still be read.
    ASSERT_TRUE(engine.RunUntil([&] { return fleet->handlingCar.Get() != truck; }, 60)) << "the next delivery";
    EXPECT_FALSE(truck->activeInHierarchy()) << "the truck left the road";
}

// A meteor of the event's look is still a meteor: it flies and pays.
TEST_F(EventLooksPlayTest, ASnowballMeteorFliesAndATapKnocksItDown) {
    BuildScene();
    Testing::OpenEvent("Christmas");
    engine.RunFor(1.1);
    // Gives the test a meteor straight away, so it need not wait for one to appear.
    Ondara::MeteorScript* meteor = MeteorManager::Instance->TutorialAstronautMeteors();
    ASSERT_NE(meteor, nullptr);
    ASSERT_NE(meteor->rotater, nullptr);
    // The look is told apart by the child under the rotating part: the event's has Snow, the
    // colony's own has Stone.
    EXPECT_NE(meteor->rotater->transform()->Find("Snow"), nullptr);
    EXPECT_EQ(meteor->rotater->transform()->Find("Stone"), nullptr) << "the colony's own rock is gone";
    engine.RunFor(0.5);
    // Two positions half a second apart show that the meteor is really moving and was not just
    // placed.
    const Engine::Vector3 flying = meteor->transform()->position();
    engine.RunFor(0.5);
    EXPECT_GT(Engine::Vector3::Distance(flying, meteor->transform()->position()), 0.1f);
    const double money = wallet->moneyNum;
    EXPECT_TRUE(Ondara::MeteorScript::KnockDownTapped(meteor->gameObject()));
    // The reward is compared after three seconds and only as an increase, so the test does not
    // depend on the exact amount.
    engine.RunFor(3);
    EXPECT_GT(wallet->moneyNum, money);
}

}  // namespace
