/*
 * Runs the vehicle fleet from loading to quitting: restoring spots, pricing and placing models,
 * growing through research, climbing building stages, buying through the cell view, and the loop
 * that drives and loads vehicles. Saved values go into the database before the scene is built,
 * because the fleet reads them while starting. BuildAndStart gives a settled fleet, while
 * BuildScene with a single step exposes the state before research spots are counted. A spot holds
 * a model level, with 0 for an empty spot.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "Economy/EconomyFixture.h"
#include "Economy/Shipping/ShippingBoxManager.h"
#include "Interface/Shipping/ShippingCellView.h"
#include "LiveOps/Rewards/UfoBank.h"

namespace Testing {
namespace {

using Ondara::ShippingManager;

class ShippingTest : public EconomyTest {
protected:
    // Lists the level on each spot in spot order, so one comparison checks both the number of
    // spots and what stands on them.
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& spot : fleet->carSpotList) levels.push_back(spot->carLevel);
        return levels;
    }
    // Levels count from 1 and carList from 0, so level 4 is entry 3. Level 0 has no model: the
    // cast turns -1 into a huge index and at() throws.
    const ShippingManager::CarModel& Model(int level) const { return *fleet->carList.at(static_cast<std::size_t>(level - 1)); }
};

TEST_F(ShippingTest, ANewFleetHasFourSpotsWithTheFirstModelOnSpotZero) {
    BuildAndStart();
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(fleet->createdVehicleSize, 4);
    EXPECT_EQ(fleet->activeVehicleSize, 1);
    EXPECT_EQ(database->GetInt(fleet->vehicleStoredKeys[0]), 1);
    EXPECT_TRUE(fleet->Initialized);
    // The 22 spot keys are registered as temporary keys of the saved game.
    EXPECT_EQ(database->FindStoredKey("vehicle21"),
              (Ondara::Storage::StoredKey{"vehicle21", false, Ondara::Storage::StoredKeyType::INT}));
}

TEST_F(ShippingTest, ASavedFleetIsRestoredWithItsPriceFactors) {
    // Seven spots are saved but just two have a level stored; the other five must come back as 0.
    database->Set(LocalData::VehicleSize, 7);
    database->Set(Ondara::Storage::StoredKey{"vehicle0", false, Ondara::Storage::StoredKeyType::INT}, 3);
    database->Set(Ondara::Storage::StoredKey{"vehicle2", false, Ondara::Storage::StoredKeyType::INT}, 1);
    BuildAndStart();
    EXPECT_EQ(Levels(), (std::vector<int>{3, 0, 1, 0, 0, 0, 0}));
    // Each placed vehicle multiplies its own model's price factor by 1.8. Models 1 and 3 stand on
    // one spot each, and model 2 on none, so it keeps 1.
    EXPECT_DOUBLE_EQ(Model(1).eConstant, 1.8);
    EXPECT_DOUBLE_EQ(Model(3).eConstant, 1.8);
    EXPECT_DOUBLE_EQ(Model(2).eConstant, 1);
    // Two vehicles of model 2 raise its factor to 1.8 × 1.8 = 3.24, and the price follows as base
    // cost times that factor.
    fleet->SpotUpgrader(4, 2);
    fleet->SpotUpgrader(5, 2);
    EXPECT_DOUBLE_EQ(Model(2).eConstant, 1.8 * 1.8);
    EXPECT_DOUBLE_EQ(fleet->CarPrice(Model(2)), Model(2).carCost * 3.24);
}

// Pairs a stored spot count with the spots expected after the first frame, before the later top-up
// to four.
struct SavedSpotsCase {
    int saved;
    std::size_t spots;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SavedSpotsCase.
void PrintTo(const SavedSpotsCase& c, std::ostream* out) { *out << "vehiclesize " << c.saved; }

class SavedSpotsTest : public ShippingTest, public ::testing::WithParamInterface<SavedSpotsCase> {};

// A game without a saved fleet ("vehiclesize" 0 or 1) gets four spots at once.
TEST_P(SavedSpotsTest, TheSavedSpotCountDecidesTheSpotsMadeAtStart) {
    database->Set(LocalData::VehicleSize, GetParam().saved);
    // A single step is used because BuildAndStart would run past the moment being checked.
    BuildScene();
    engine.Step();
    EXPECT_EQ(fleet->carSpotList.size(), GetParam().spots);
    EXPECT_EQ(fleet->createdVehicleSize, static_cast<int>(GetParam().spots));
    EXPECT_EQ(Levels().front(), 1);
    engine.RunFor(0.5);
    // By now the fleet has been filled up to its minimum of four: a saved 2 grows from 2 to 4,
    // while a saved 7 stays at 7.
    EXPECT_EQ(fleet->carSpotList.size(), std::max<std::size_t>(GetParam().spots, 4));
}

INSTANTIATE_TEST_SUITE_P(Saved, SavedSpotsTest,
                         ::testing::Values(SavedSpotsCase{0, 4}, SavedSpotsCase{1, 4}, SavedSpotsCase{2, 2},
                                           SavedSpotsCase{7, 7}),
                         [](const ::testing::TestParamInfo<SavedSpotsCase>& tested) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must differ within the suite.
                             return "VehicleSize" + std::to_string(tested.param.saved);
                         });

// Each stored number is beyond its range and is pulled back to the upper end: 40 spots to 22,
// model level 50 to 10, and building stage 9 to 4, the last index.
TEST_F(ShippingTest, SavedCountsAndLevelsAreHeldToWhatExists) {
    database->Set(LocalData::VehicleSize, 40);
    database->Set(LocalData::ShippingBuildingLevel, 9);
    database->Set(Ondara::Storage::StoredKey{"vehicle1", false, Ondara::Storage::StoredKeyType::INT}, 50);
    BuildAndStart();
    EXPECT_EQ(fleet->carSpotList.size(), 22u);
    EXPECT_EQ(fleet->carSpotList[1]->carLevel, 10);
    EXPECT_EQ(fleet->shippingBuildingIndex, 4);
}

TEST_F(ShippingTest, UnknownModelsAndSpotsAreRefused) {
    BuildAndStart();
    // A default-made model that is not an entry of carList, so the lookup has nothing to find.
    ShippingManager::CarModel stranger;
    EXPECT_THROW(
        {
            try {
                fleet->FindCarIndex(stranger);
            } catch (const std::runtime_error& error) {
                // The inner catch checks the message and rethrows, which leaves the type for
                // EXPECT_THROW to check.
                EXPECT_STREQ(error.what(), "No car like that.");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(fleet->FindCarIndex(Model(4)), 3);
    // Spot 30 does not exist and level 11 is above the highest model. Unlike the lookup, these
    // calls return without throwing and leave the fleet as it was.
    fleet->SpotUpgrader(30, 1);
    fleet->SpotUpgrader(1, 11);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 0}));
}

struct CarCapacityCase {
    double base;
    double i;
    double l;
    double capacity;
};

void PrintTo(const CarCapacityCase& c, std::ostream* out) {
    *out << "base " << c.base << " times i " << c.i << " and l " << c.l << " gives " << c.capacity;
}

class CarCapacityTest : public ShippingTest, public ::testing::WithParamInterface<CarCapacityCase> {};

TEST_P(CarCapacityTest, RoundsTheSinglePrecisionProductHalfToEven) {
    BuildAndStart();
    auto& model = *fleet->carList[0];
    model.carCapacity = GetParam().base;
    // With the backup at 0, the result is worked out from the carCapacity set just above and not
    // from an earlier base.
    model.carCapacityBackUp = 0;
    research->iIncreaseVehicleCapacityByRate = GetParam().i;
    epic->lIncereaseCarCapacity = GetParam().l;
    fleet->ResearchCarCapacity();
    EXPECT_EQ(model.carCapacity, GetParam().capacity);
}

INSTANTIATE_TEST_SUITE_P(Bases, CarCapacityTest,
                         ::testing::Values(CarCapacityCase{3, 1.5, 1, 4}, CarCapacityCase{5, 1.5, 1, 8},
                                           CarCapacityCase{10, 1.1, 1, 11}, CarCapacityCase{10, 1.1, 1.5, 16}));

TEST_F(ShippingTest, ResearchSpotsAreAddedOnlyByTheFleetsOwnRefresh) {
    BuildAndStart();
    research->kIncreaseFleetSizeByValue = 3;
    // linePerm gates the growth: the same call adds no spot while it is false and three once it is
    // true, 4 + 3 = 7. New spots continue the numbering, so the last has index 6.
    fleet->linePerm = false;
    fleet->ResearchCarCapacity();
    EXPECT_EQ(fleet->carSpotList.size(), 4u);
    fleet->linePerm = true;
    fleet->ResearchCarCapacity();
    EXPECT_EQ(fleet->carSpotList.size(), 7u);
    EXPECT_EQ(fleet->carSpotList[6]->spotIndex, 6);
    // This asks for 4 + 30 = 34 spots, and the fleet stops at 22.
    research->kIncreaseFleetSizeByValue = 30;
    fleet->ResearchCarCapacity();
    EXPECT_EQ(fleet->carSpotList.size(), 22u);
}

TEST_F(ShippingTest, TheBuildingClimbsOneStageWhenTheCapacityPassesItsLimit) {
    BuildAndStart();
    const int limit = fleet->shippingBuildingList[1].lowestCapacityLimit;
    // A total equal to the limit is not enough; the comparison is strict.
    wallet->totalCarCapacityAsKgPerMin = limit;
    fleet->UpgradeShippingHouses();
    EXPECT_EQ(fleet->shippingBuildingIndex, 0);
    // A placement schedules the climb 0.1 s later; the loop keeps the total current.
    fleet->carList[5]->carCapacity = limit;  // 1 kg/min on spot 0 plus this passes the limit
    fleet->SpotUpgrader(1, 6);
    // The two runs lie on either side of the 0.1 s delay: nothing has changed after 0.05 s, and
    // the stage has moved by 0.15 s.
    engine.RunFor(0.05);
    EXPECT_EQ(fleet->shippingBuildingIndex, 0);
    engine.RunFor(0.1);
    EXPECT_EQ(fleet->shippingBuildingIndex, 1);
    EXPECT_EQ(database->GetInt(LocalData::ShippingBuildingLevel), 1);
    EXPECT_TRUE(fleet->shippingBuildingList[1].shippingBuilding->activeSelf());
    EXPECT_FALSE(fleet->shippingBuildingList[0].shippingBuilding->activeSelf());
}

TEST_F(ShippingTest, BuyingAVehicleChargesPlacesQueuesAndSaves) {
    BuildAndStart();
    const auto model = fleet->carList[1];
    // Taken before buying, because placing the vehicle raises its model's factor and so the price
    // of the next one.
    const double price = fleet->CarPrice(*model);
    wallet->SetMoney(price + 5);
    ASSERT_TRUE(Ondara::ShippingCellView::BuyVehicle(2, model));
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 5);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(database->GetInt(fleet->vehicleStoredKeys[2]), 2);
    EXPECT_EQ(database->GetInt(LocalData::VehicleSize), 4);
    EXPECT_EQ(Played("buycar"), 1);
    EXPECT_EQ(EventCount("Vehicle_Upgraded"), 1);
    EXPECT_DOUBLE_EQ(Ondara::UfoBank::Instance->gatheredGem, 25);
    ASSERT_EQ(CurrencyReports().size(), 1u);
    EXPECT_EQ(CurrencyReports()[0].item, "shipping 2");
    // The same spot bought again is queued for the garage once.
    wallet->SetMoney(1e9);
    // A better model goes on spot 2 while that spot is still waiting in the queue. The queue holds
    // spot indices, and a second 2 must not be added.
    ASSERT_TRUE(Ondara::ShippingCellView::BuyVehicle(2, fleet->carList[2]));
    EXPECT_EQ(fleet->newCarList, (std::vector<int>{2}));
}

TEST_F(ShippingTest, AVehicleAboveTheMoneyIsRefused) {
    BuildAndStart();
    const auto model = fleet->carList[3];
    // One below the price, the near side of the limit. The refusal plays its sound, places no
    // vehicle and reports no spending.
    wallet->SetMoney(fleet->CarPrice(*model) - 1);
    EXPECT_FALSE(Ondara::ShippingCellView::BuyVehicle(1, model));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Played("lowfunds"), 1);
    EXPECT_TRUE(CurrencyReports().empty());
}

TEST_F(ShippingTest, AVehicleCostingExactlyTheMoneyIsBought) {
    BuildAndStart();
    const auto model = fleet->carList[3];
    // The other side of the limit: money equal to the price is enough, and the balance ends at
    // exactly 0.
    wallet->SetMoney(fleet->CarPrice(*model));
    ASSERT_TRUE(Ondara::ShippingCellView::BuyVehicle(1, model));
    EXPECT_EQ(wallet->moneyNum, 0);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 0, 0}));
    EXPECT_EQ(Played("lowfunds"), 0);
    EXPECT_EQ(Played("buycar"), 1);
}

TEST_F(ShippingTest, QuittingEarlyKeepsEverySpotMade) {
    database->Set(LocalData::VehicleSize, 7);
    database->Set(Ondara::Storage::StoredKey{"vehicle6", false, Ondara::Storage::StoredKeyType::INT}, 2);
    BuildScene();
    engine.Step();  // research spots are not counted yet
    // Quitting writes the spot count, so a count taken this early must not shrink the saved seven
    // or lose the vehicle on the last spot.
    engine.runtime().SendApplicationQuit();
    EXPECT_EQ(database->GetInt(LocalData::VehicleSize), 7);
    EXPECT_EQ(database->GetInt(fleet->vehicleStoredKeys[6]), 2);
}

TEST_F(ShippingTest, QuittingSavesTheSpotsResearchAllows) {
    BuildAndStart();
    research->kIncreaseFleetSizeByValue = 2;
    // No frame runs between the research change and the quit, so the saved 6 comes from the four
    // spots plus the two that research allows, not from spots already made.
    engine.runtime().SendApplicationQuit();
    EXPECT_EQ(database->GetInt(LocalData::VehicleSize), 6);
}

TEST_F(ShippingTest, ASingleVehicleIsShownOnceUntilTheSecondSpotIsFilled) {
    BuildAndStart();
    // Long enough for the lone vehicle to finish its round and come to rest in state 5. The next
    // five seconds must change neither the state nor its position, which is compared exactly.
    engine.RunFor(60);
    EXPECT_EQ(fleet->situ, 5);
    const float parked = fleet->handlingCar->transform()->position().x;
    engine.RunFor(5);
    EXPECT_EQ(fleet->situ, 5);
    EXPECT_EQ(fleet->handlingCar->transform()->position().x, parked);
    wallet->SetMoney(1e6);
    // Filling a second spot wakes the resting loop. On the next frame it starts over at state 0
    // with the new vehicle, and carIndex 1 matches the spot just bought.
    ASSERT_TRUE(Ondara::ShippingCellView::BuyVehicle(1, fleet->carList[1]));
    engine.Step();
    // The new vehicle drives out of the opened garage first.
    EXPECT_EQ(fleet->situ, 0);
    EXPECT_TRUE(fleet->newCarPerm);
    EXPECT_EQ(fleet->carIndex, 1);
    EXPECT_TRUE(engine.RunUntil([&] { return fleet->situ == 1; }, 10));
    EXPECT_TRUE(fleet->GarageIsOpen);
    EXPECT_EQ(fleet->handlingCar, fleet->cars[1]);
}

TEST_F(ShippingTest, TheConveyorRunsWhileAVehicleLoads) {
    BuildAndStart();
    auto* conveyor = Ondara::ShippingBoxManager::activeInstance;
    ASSERT_NE(conveyor, nullptr);
    ASSERT_EQ(conveyor->WayPoints.size(), 3u);
    // State 3 is loading and state 4 follows it. The belt has to start and carry a box during the
    // first, and be stopped with speed 0 as soon as the second is reached.
    EXPECT_TRUE(engine.RunUntil([&] { return fleet->situ == 3; }, 30));
    EXPECT_TRUE(engine.RunUntil([&] { return conveyor->isWorking; }, 1));
    EXPECT_TRUE(engine.RunUntil([&] { return !conveyor->OnTheWayList.empty(); }, 2));
    EXPECT_TRUE(engine.RunUntil([&] { return fleet->situ == 4; }, 5));
    EXPECT_FALSE(conveyor->isWorking);
    EXPECT_EQ(conveyor->speed, 0);
}

}  // namespace
}  // namespace Testing
