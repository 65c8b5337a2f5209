/*
 * Checks the colonies manager on a built scene: loading and limiting saved slots, prices, capacity
 * research, occupancy warnings, the panel's lines, buying, saving and the layout of the buildings.
 * Saved values go into the database before the scene is built, because the manager reads them
 * while it is being built. Later changes to money or populations reach the lines and warnings when
 * the engine steps, so the tests step between a change and its check. A slot's level counts from
 * 1, with 0 for an empty slot, while the catalogue list counts from 0.
 */
#include <cmath>
#include <ostream>

#include "Economy/EconomyFixture.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Economy/Widgets/UiWrite.h"
#include "Interface/Colonies/ColoniesLineButton.h"
#include "Interface/Colonies/ColoniesLineObjs.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "World/Walkers/HouseWaypoints.h"

namespace Testing {
namespace {

using Ondara::GameColoniesManager;

// Adds the colony panel to the economy scene. Tests that look at slots alone call BuildScene;
// those that use Line or Button need BuildWithLines first, because the list of lines is filled
// there.
class ColoniesTest : public EconomyTest {
protected:
    // A panel line like the colony panel's: picture, three texts and the buy button.
    Engine::GameObject* LineTemplate() {
        Engine::GameObject* line = Engine::GameObject::Create("Line Template");
        // The template stays switched off. The lines made from it are shown or hidden by level,
        // whatever state the template is in.
        line->SetActive(false);
        auto* objects = line->AddComponent<Ondara::ColoniesLineObjs>();
        objects->colonyImage = Ondara::UiWrite::CreateImage("Picture", line->transform());
        objects->colonyName = Ondara::UiWrite::CreateText("Name", line->transform());
        objects->colonyCapacity = Ondara::UiWrite::CreateText("Capacity", line->transform());
        objects->colonyPrice = Ondara::UiWrite::CreateText("Price", line->transform());
        Engine::GameObject* button = Ondara::UiWrite::CreateImage("Buy", line->transform());
        objects->colonyButton = button->AddComponent<Ondara::ColoniesLineButton>();
        return line;
    }

    // Builds the scene with panel lines and the colony panel shown.
    void BuildWithLines() {
        BuildScene();
        // These parts are set after BuildScene has made the manager and before the engine runs,
        // since the lines are made from them during that run.
        colonies->_sliderObj = Engine::GameObject::Create("Lines");
        colonies->_sliderLinePref = LineTemplate();
        panelShown = Engine::GameObject::Create("Colony Panel");
        colonies->coloniesScene1 = panelShown;
        engine.RunFor(1.1);
        // Drops what start-up recorded, so a test counts its own sounds, events and reports.
        ClearRecords();
    }

    // The panel's line of a level and its buy button, as the interface made them.
    Ondara::ColoniesLineObjs& Line(int level) {
        // Levels start at 1 and the list at 0, so level 5 is element 4. A level outside the list
        // makes at() throw, and a line of another type makes the cast throw.
        return dynamic_cast<Ondara::ColoniesLineObjs&>(*colonies->sliderLineObjsList.at(static_cast<std::size_t>(level - 1)));
    }
    Ondara::ColoniesLineButton& Button(int level) { return dynamic_cast<Ondara::ColoniesLineButton&>(*Line(level).colonyButton); }

    Engine::GameObject* panelShown = nullptr;
};

TEST_F(ColoniesTest, ANewPlanetStartsWithTheFirstTypeOnSlotZero) {
    BuildScene();
    const auto built = colonies->GetColonyHouses();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0], &colonies->GetColony(0));
    EXPECT_EQ(built[0]->colonyLevel, 1);
    EXPECT_TRUE(built[0]->colonySpotObj);
    EXPECT_EQ(wallet->houseNum, 1);
    // The slot's path is the shared road followed by the building's own points.
    EXPECT_EQ(built[0]->colonyWayPoints.size(), wallet->waypoints.size() + 3);
    // Slots run from 0 to 3, so 4 is the first index past the end.
    EXPECT_THROW(colonies->GetColony(4), std::out_of_range);
}

TEST_F(ColoniesTest, SavedLevelsAndPopulationsAreHeldToTheCatalogue) {
    database->Set(LocalData::Colony1, 99);
    database->Set(LocalData::Colony2, -3);
    database->Set(LocalData::Colony1Pop, 7);
    database->Set(LocalData::Colony2Pop, -4);
    BuildScene();
    // Level 99 is cut to 20, the highest in the catalogue, and -3 is raised to 0, an empty slot.
    // Populations below zero become 0 as well.
    EXPECT_EQ(colonies->GetColony(1).colonyLevel, 20);
    EXPECT_EQ(colonies->GetColony(1).colonyPopulation, 7);
    EXPECT_EQ(colonies->GetColony(2).colonyLevel, 0);
    EXPECT_EQ(colonies->GetColony(2).colonyPopulation, 0);
    // Slot 0 and slot 1 count as buildings. Slot 2 was held to level 0 and does not.
    EXPECT_EQ(wallet->houseNum, 2);
}

// A damaged or hostile save: a colony holding 2^31 - 1 astronauts keeps as
// many as it has room for once its room is known, and the copy stores that.
TEST_F(ColoniesTest, StoredPopulationsAboveTheirColonysRoomAreCutToIt) {
    database->Set(LocalData::Colony0Pop, 2147483647);
    database->Set(LocalData::Colony1, 1);
    database->Set(LocalData::Colony1Pop, 3);
    BuildAndStart();
    const double room = colonies->GetColony(0).colonySpec->colonyCapacity;
    // Makes sure that the 3 astronauts of slot 1 fit, so the check below shows that a population
    // within its room is left alone.
    ASSERT_GT(room, 3);
    EXPECT_EQ(colonies->GetColony(0).colonyPopulation, room);
    EXPECT_EQ(colonies->GetColony(1).colonyPopulation, 3);
    EXPECT_LE(wallet->astronautNum, 2 * room);
    colonies->SaveOnTheWayAstronauts();
    // The cut first happens in memory; the database holds the smaller number after the save above.
    EXPECT_EQ(database->GetInt(LocalData::Colony0Pop), static_cast<int>(room));
}

TEST_F(ColoniesTest, EachFurtherBuildingOfATypeCostsOnePointEightTimesMore) {
    database->Set(LocalData::Colony1, 1);
    BuildScene();
    // Two slots of type 1 at base price 100.
    EXPECT_DOUBLE_EQ(colonies->ColonyPrice(0), 100 * 1.8 * 1.8);
    // Raising slot 1 to level 2 leaves one building of each type. Type 1 falls back to 100 × 1.8 =
    // 180, and type 2 now costs 400 × 1.8 = 720.
    colonies->UpgradeTheColonyHouse(1, 2);
    EXPECT_DOUBLE_EQ(colonies->ColonyPrice(0), 180);
    EXPECT_DOUBLE_EQ(colonies->ColonyPrice(1), 400 * 1.8);
    // The rate is the share still to be paid, not the share taken off: 180 × 0.8 = 144.
    epic->eHenHousesCostReductionByRate = 0.8;
    EXPECT_DOUBLE_EQ(colonies->ColonyPrice(0), 180 * 0.8);
}

struct CapacityCase {
    double base;
    double factor;
    double capacity;
};

// Lets a failing case print its numbers in words instead of raw bytes.
void PrintTo(const CapacityCase& c, std::ostream* out) {
    *out << "base " << c.base << " times " << c.factor << " gives " << c.capacity;
}

class ColonyCapacityTest : public ColoniesTest, public ::testing::WithParamInterface<CapacityCase> {};

// Ties go to the even neighbour: 25 × 1.5 = 37.5 gives 38, but 23 × 1.5 = 34.5 gives 34 and 10 ×
// 1.25 = 12.5 gives 12. Rounding halves up would give 35 and 13 for the last two.
TEST_P(ColonyCapacityTest, RoundsTheSinglePrecisionProductHalfToEven) {
    BuildScene();
    auto& type = *colonies->coloniesList[0];
    type.colonyCapacity = GetParam().base;
    // Zero marks the base as not yet recorded, so the next refresh takes it from the capacity set
    // above. Without this the base recorded for the catalogue's own capacity could be used.
    type.colonyCapacityBackUp = 0;
    research->hIncreaseAllMiningSitesCapacityByRate = GetParam().factor;
    colonies->ResearchColonyCapacity();
    EXPECT_EQ(type.colonyCapacityBackUp, GetParam().base);
    EXPECT_EQ(type.colonyCapacity, GetParam().capacity);
    // The base stays the base: a second refresh does not compound.
    colonies->ResearchColonyCapacity();
    // Working from the result instead of the base would turn 38 into 57 here.
    EXPECT_EQ(type.colonyCapacity, GetParam().capacity);
}

INSTANTIATE_TEST_SUITE_P(Bases, ColonyCapacityTest,
                         ::testing::Values(CapacityCase{25, 1.5, 38}, CapacityCase{23, 1.5, 34}, CapacityCase{10, 1.25, 12},
                                           CapacityCase{10, 1, 10}));

// A population out of 200 places and what it should raise. Warning 3 means none, 1 is the yellow
// marker from 85 percent, and 2 is the red marker from 100 percent, which also brings the rail
// item.
struct OccupancyCase {
    double population;
    int percent;
    int warningSitu;
    int markers;
    bool railItem;
};

void PrintTo(const OccupancyCase& c, std::ostream* out) {
    *out << "population " << c.population << " is " << c.percent << " percent, warning " << c.warningSitu
        << ", markers " << c.markers << ", rail item " << (c.railItem ? "yes" : "no");
}

class OccupancyTest : public ColoniesTest, public ::testing::WithParamInterface<OccupancyCase> {};

TEST_P(OccupancyTest, RoundsOccupancyAndRaisesTheMatchingWarning) {
    BuildScene();
    auto* display = Engine::GameObject::Create("Stats")->AddComponent<Ondara::StatsDisplay>();
    colonies->statsDisplay = display;
    colonies->coloniesList[0]->colonyCapacity = 200;
    colonies->coloniesList[0]->colonyCapacityBackUp = 200;
    colonies->GetColony(0).colonyPopulation = GetParam().population - 1;
    // One astronaut is still on the way and must count. With 170 in total, the 169 inside alone
    // would be 84.5 percent, round to 84 and raise no warning.
    colonies->GetColony(0).colonyOnTheWayPopulation = 1;
    engine.Step();
    EXPECT_EQ(display->percentageColony, GetParam().percent);
    EXPECT_EQ(colonies->warningSitu, GetParam().warningSitu);
    EXPECT_EQ(colonies->warningList.size(), static_cast<std::size_t>(GetParam().markers));
    EXPECT_EQ(RailItem("colonywarning"), GetParam().railItem);
}

// The warning follows the rounded percentage, not the raw one: 199 of 200 is 99.5, rounds to 100
// and raises the red marker although one place is free.
INSTANTIATE_TEST_SUITE_P(Occupancies, OccupancyTest,
                         ::testing::Values(OccupancyCase{169, 84, 3, 0, false},    // 84.5
                                           OccupancyCase{170, 85, 1, 1, false},    // exactly 85
                                           OccupancyCase{171, 86, 1, 1, false},    // 85.5
                                           OccupancyCase{198, 99, 1, 1, false},    // 99
                                           OccupancyCase{199, 100, 2, 1, true},    // 99.5
                                           OccupancyCase{250, 125, 2, 1, true}));  // over capacity

TEST_F(ColoniesTest, WarningsFollowOccupancyBothWays) {
    BuildScene();
    // With room for 100, the population set below is also the percentage.
    colonies->coloniesList[0]->colonyCapacity = 100;
    auto& slot = colonies->GetColony(0);
    slot.colonyPopulation = 100;
    engine.Step();
    ASSERT_EQ(colonies->warningSitu, 2);
    // The reference turns false once its object is destroyed, which is how the test sees that the
    // red marker was removed and not just recoloured.
    const Engine::Ref<Engine::GameObject> red = colonies->warningList.at(0);
    slot.colonyPopulation = 90;
    engine.Step();
    EXPECT_EQ(colonies->warningSitu, 1);
    EXPECT_FALSE(red);
    EXPECT_FALSE(RailItem("colonywarning"));
    const Engine::Ref<Engine::GameObject> yellow = colonies->warningList.at(0);
    engine.Step();
    EXPECT_TRUE(yellow);  // staying yellow does not re-create the marker
    slot.colonyPopulation = 10;
    engine.Step();
    EXPECT_EQ(colonies->warningSitu, 3);
    EXPECT_TRUE(colonies->warningList.empty());
}

TEST_F(ColoniesTest, LinesOfferTheLevelsAboveTheShownSlotWithTheirPrices) {
    database->Set(LocalData::Colony2, 3);
    BuildWithLines();
    ASSERT_EQ(colonies->sliderLineObjsList.size(), 20u);
    EXPECT_EQ(Line(2).gameObject()->transform()->localPosition().y, -185);
    colonies->whickHouse = 2;
    colonies->ColoniesLineUIFixer();
    EXPECT_FALSE(Line(3).gameObject()->activeSelf());
    EXPECT_TRUE(Line(4).gameObject()->activeSelf());
    wallet->SetMoney(1000);
    engine.Step();
    // Level 1 is built once already: 100 × 1.8.
    EXPECT_DOUBLE_EQ(Line(1).colonyButton->price, 180);
    EXPECT_TRUE(Line(1).colonyButton->canBuy);
    EXPECT_EQ(Ondara::UiWrite::GetSprite(Engine::Ref<Engine::GameObject>(Line(1).colonyButton->gameObject())), "colonies/buy");
    // Money exactly equal to a price does not buy.
    wallet->SetMoney(180);
    engine.Step();
    EXPECT_FALSE(Line(1).colonyButton->canBuy);
}

TEST_F(ColoniesTest, UpgradingAShownSlotReplacesTheBuildingAndKeepsItsPeople) {
    database->Set(LocalData::Colony2, 3);
    BuildWithLines();
    colonies->whickHouse = 2;
    auto& slot = colonies->GetColony(2);
    slot.colonyPopulation = 12;
    const Engine::Ref<Engine::GameObject> old = slot.colonySpotObj;
    colonies->UpgradeTheColonyHouse(2, 5);
    engine.Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(slot.colonySpotObj);
    EXPECT_EQ(slot.colonyLevel, 5);
    EXPECT_EQ(slot.colonyPopulation, 12);
    const auto* path = slot.colonySpotObj->GetComponent<Ondara::HouseWaypoints>();
    // Each building brings its own last stretch of road. The slot's path must end at the new
    // building's last point, or astronauts would still walk to the old one.
    EXPECT_EQ(slot.colonyWayPoints.back(), path->houseWaypoints.back());
    // The shown slot is now at level 5, so the first line on offer moves from 4 to 6 without
    // another call to the panel.
    EXPECT_FALSE(Line(5).gameObject()->activeSelf());
    EXPECT_TRUE(Line(6).gameObject()->activeSelf());
}

TEST_F(ColoniesTest, BuyingAColonyChargesFirstThenBuildsAndSaves) {
    BuildWithLines();
    engine.RunFor(0.5);  // the gem collector takes nothing in the first second
    colonies->whickHouse = 1;
    wallet->SetMoney(1000);
    // The step refreshes the line's price and its permission to buy from the new balance. The
    // records are cleared after it, so the counts below come from the purchase.
    engine.Step();
    ClearRecords();
    Button(1).CreateColony();
    // Slot 0 already holds a building of this type, so the price is 180 and not 100: 1000 - 180 =
    // 820.
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 820);
    EXPECT_EQ(colonies->GetColony(1).colonyLevel, 1);
    EXPECT_EQ(database->GetInt(LocalData::Colony1), 1);
    EXPECT_EQ(Played("buildhouse"), 1);
    EXPECT_EQ(EventCount("Colony_Upgraded"), 1);
    EXPECT_DOUBLE_EQ(Ondara::UfoBank::Instance->gatheredGem, 50);
    const auto reports = CurrencyReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].item, "colony 1");
}

// Covers both ways a tap is turned down: first by the charge itself while the button still reads
// as affordable, then by the button once a step has refreshed it. Each refusal plays the sound
// once and leaves the slot empty.
TEST_F(ColoniesTest, ARefusedChargeBuildsNothing) {
    BuildWithLines();
    colonies->whickHouse = 1;
    wallet->SetMoney(1000);
    engine.Step();
    // The money goes between the line's refresh and the tap.
    wallet->SetMoney(10);
    Button(1).CreateColony();
    EXPECT_EQ(colonies->GetColony(1).colonyLevel, 0);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 10);
    // Not even a zero is stored for the slot, so the refusal happens before the save.
    EXPECT_FALSE(database->HasData(LocalData::Colony1));
    EXPECT_EQ(Played("lowfunds"), 1);

    engine.Step();
    ASSERT_FALSE(Line(1).colonyButton->canBuy);
    Button(1).CreateColony();
    EXPECT_EQ(Played("lowfunds"), 2);
    EXPECT_EQ(colonies->GetColony(1).colonyLevel, 0);
}

TEST_F(ColoniesTest, PopulationsAreSavedTruncatedWhenPausedOrQuit) {
    BuildScene();
    engine.Step();
    colonies->GetColony(0).colonyPopulation = 12.9;
    colonies->GetColony(0).colonyOnTheWayPopulation = 3;
    engine.runtime().SendApplicationPause(true);
    EXPECT_EQ(database->GetInt(LocalData::Colony0Pop), 12);
    // The fraction is dropped in memory too, not just in the database, and the 3 still on the way
    // are not added to either number.
    EXPECT_EQ(colonies->GetColony(0).colonyPopulation, 12);
}

TEST_F(ColoniesTest, BuildingsAreLaidOutInARowAroundTheCentre) {
    database->Set(LocalData::Colony1, 4);
    database->Set(LocalData::Colony3, 2);
    BuildScene();
    const auto built = colonies->GetColonyHouses();
    ASSERT_EQ(built.size(), 3u);
    const double m0 = colonies->coloniesList[0]->colonyMeasure;
    // The measures are listed by type while the buildings stand in slot order: slot 1 is level 4,
    // so element 3 comes second, and slot 3 is level 2, so element 1 comes third. The empty slot 2
    // takes no room in the row.
    const double m3 = colonies->coloniesList[3]->colonyMeasure;
    const double m1 = colonies->coloniesList[1]->colonyMeasure;
    // Neighbouring centres are half of each width plus a gap of 2 apart. Widths of 4 and 6 would
    // give 2 + 3 + 2 = 7.
    const double x1 = m0 * 0.5 + m3 * 0.5 + 2;
    const double x2 = x1 + m3 * 0.5 + m1 * 0.5 + 2;
    EXPECT_EQ(built[0]->colonySpotObj->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(built[1]->colonySpotObj->transform()->localPosition().x, static_cast<float>(x1));
    EXPECT_FLOAT_EQ(built[2]->colonySpotObj->transform()->localPosition().x, static_cast<float>(x2));
    const Engine::Vector3 centre = colonies->coloniesHousesParent->localPosition();
    // The first building stands at 0 and the last at x2, so moving the parent back by half of x2
    // puts the middle of the two at 10.
    EXPECT_FLOAT_EQ(centre.x, static_cast<float>(10 - x2 * 0.5));
    EXPECT_FLOAT_EQ(centre.z, 26.7f);
}

}  // namespace
}  // namespace Testing
