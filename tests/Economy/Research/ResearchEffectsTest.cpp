/*
 * Checks that research levels turn into the numbers the economy works with. A test gives the basic
 * or the epic manager items with known levels, built here or taken from its own list, has it
 * refresh its values, and reads the combined factor or the prices, capacities and rates that
 * depend on it. Rates of separate items multiply, and an effect without items stays at a neutral 1
 * or 0. Further tests cover the timed notice, whose pause grows with a saved counter, and the
 * scroll to a chosen item.
 */
#include <functional>
#include <limits>
#include <memory>
#include <ostream>

#include "Economy/EconomyFixture.h"
#include "Economy/Research/ResearchDataController.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Widgets/UiWrite.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Interface/Research/ResearchPanelController.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Rocket/RocketMultiplierTimer.h"

namespace Testing {
namespace {

using Ondara::EpicResearchManager;
using Ondara::ResearchManager;

// The maximum of 50 leaves room for the levels used here. StoredKey is not set, so such an item
// suits a refresh but not a test of saved levels.
std::shared_ptr<ResearchManager::ResearchModel> BasicItem(const std::string& name, ResearchManager::ResearchType type,
                                                          float magnitude, int level) {
    auto item = std::make_shared<ResearchManager::ResearchModel>();
    item->researchName = name;
    item->researchType = type;
    item->magnitudePerResearch = magnitude;
    item->maxResearchNum = 50;
    item->currentResearchNum = level;
    return item;
}

std::shared_ptr<EpicResearchManager::EpicResearchModel> EpicItem(const std::string& name, EpicResearchManager::EpicResearchType type,
                                                                double magnitude, int level) {
    auto item = std::make_shared<EpicResearchManager::EpicResearchModel>();
    item->eResearchName = name;
    item->eResearchType = type;
    item->magnitudePerResearch = magnitude;
    item->maxResearchNum = 50;
    item->currentResearchNum = level;
    return item;
}

class ResearchEffectsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
    }
    // Replaces the whole list by one unnamed tier, so the totals come from the given items alone.
    // The false keeps the refresh from changing colony and vehicle capacities.
    void Basic(std::vector<std::shared_ptr<ResearchManager::ResearchModel>> items) {
        research->tierList = {ResearchManager::TierModel{"", std::move(items)}};
        research->RefreshAllResearchValues(false);
    }
    // When exceptHoldButton is true, the refresh leaves out the effect behind the deploy button.
    void Epic(std::vector<std::shared_ptr<EpicResearchManager::EpicResearchModel>> items, bool exceptHoldButton = false) {
        epic->tierList = {EpicResearchManager::TierModel{"", std::move(items)}};
        epic->RefreshAllEpicResearchesValues(exceptHoldButton, false);
    }
};

TEST_F(ResearchEffectsTest, BasicEffectsCombineTheirItems) {
    using Type = ResearchManager::ResearchType;
    Basic({BasicItem("a1", Type::aIncreaseMineralValueByRate, 10, 2), BasicItem("a2", Type::aIncreaseMineralValueByRate, 20, 3),
           BasicItem("n", Type::nDoublesMineralValueByValue, 1, 3), BasicItem("c", Type::cRocketFlowBonusByRate, 1, 2),
           BasicItem("k", Type::kIncreaseFleetSizeByValue, 1, 2), BasicItem("f", Type::fEachMiningSiteAddsAstronautByValue, 2, 3)});
    // 10 % × 2 gives 1.2 and 20 % × 3 gives 1.6; the two items multiply to 1.92 and do not add up
    // to 1.8.
    EXPECT_DOUBLE_EQ(research->aIncreaseMineralValueByRate, 1.2 * 1.6);
    EXPECT_DOUBLE_EQ(research->nDoublesMineralValueByValue, 8);
    // Here the magnitude is a plain number and not a percentage: 1 + 1 × 2 = 3.
    EXPECT_DOUBLE_EQ(research->cRocketFlowBonusByRate, 3);
    EXPECT_DOUBLE_EQ(research->kIncreaseFleetSizeByValue, 2);
    EXPECT_DOUBLE_EQ(research->fEachMiningSiteAddsAstronautByValue, 6);
    // No item of these two kinds was given, so the rate stays at 1 and the value at 0.
    EXPECT_DOUBLE_EQ(research->bIncreaseMineralValueByRate, 1);
    EXPECT_DOUBLE_EQ(research->oMaxRocketFlowBonus, 0);
    EXPECT_EQ(research->totalResearchNum, 15);
}

TEST_F(ResearchEffectsTest, TheResearchBuildingFollowsTheLevelsBought) {
    for (const auto& [levels, stage] : std::vector<std::pair<int, int>>{{69, 0}, {70, 1}, {179, 1}, {649, 3}, {650, 4}}) {
        EXPECT_EQ(ResearchManager::ResearchBuildingStage(levels), stage) << levels;
    }
    // Levels count together whatever their kind: 45 + 30 = 75, which is past the 70 of stage 1.
    Basic({BasicItem("b", ResearchManager::ResearchType::bIncreaseAstronautMiningRate, 1, 45),
           BasicItem("d", ResearchManager::ResearchType::dSpaceRocketReplenishRate, 1, 30)});
    EXPECT_EQ(database->GetInt(LocalData::ResearchBuildingLevel), 1);
    EXPECT_TRUE(research->researchBuildings[1]->activeSelf());
    EXPECT_FALSE(research->researchBuildings[0]->activeSelf());
}

TEST_F(ResearchEffectsTest, SavedLevelsAreHeldToEachItemsMaximum) {
    const auto& item = research->tierList[0].tierSpec[0];
    // 99 lies above the maximum and the -4 further down lies below zero, so both ends of the range
    // are tested. The limit is applied while InitData reads the store.
    database->Set(item->StoredKey, 99);
    research->InitData();
    EXPECT_EQ(item->currentResearchNum, item->maxResearchNum);
    const auto& epicItem = epic->tierList[0].tierSpec[0];
    database->Set(epicItem->StoredKey, -4);
    epic->InitData();
    EXPECT_EQ(epicItem->currentResearchNum, 0);
}

TEST_F(ResearchEffectsTest, ColonyAndVehicleCapacitiesFollowOnlyAnExternalRefresh) {
    const double room = colonies->coloniesList[0]->colonyCapacity;
    research->tierList[0].tierSpec[3]->currentResearchNum = 5;  // "Colony Space", 10 % a level
    research->tierList[0].tierSpec[4]->currentResearchNum = 5;  // "Vehicle Load"
    // With false the new factors are worked out but the capacities stay as they were. With true
    // they are passed on: five levels of 10 % make a factor of 1.5.
    research->RefreshAllResearchValues(false);
    EXPECT_EQ(colonies->coloniesList[0]->colonyCapacity, room);
    research->RefreshAllResearchValues(true);
    EXPECT_EQ(colonies->coloniesList[0]->colonyCapacity, 15);
    EXPECT_EQ(fleet->carList[1]->carCapacity, 4.0);  // 3 × 1.5 = 4.5, to even
}

struct NoticeCase {
    int counter;
    double firstNoticeSeconds;
};

// GoogleTest finds this overload by argument lookup and prints the case in words; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const NoticeCase& c, std::ostream* out) {
    *out << "counter " << c.counter << " first notice at " << c.firstNoticeSeconds << " s";
}

// Takes just the parameter interface, because the fixture already derives from Test; TestWithParam
// would bring in a second Test base.
class ResearchNoticeTest : public ResearchEffectsTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ResearchNoticeTest, ComesAfterTheCountersPause) {
    research->notifCounter = GetParam().counter;
    research->researchTimer = 0;
    // Stops 0.1 s before the pause ends and then goes 0.1 s past it, so a notice that is too early
    // or too late fails.
    engine.RunFor(GetParam().firstNoticeSeconds - 0.1);
    EXPECT_FALSE(RailItem("researchwarning"));
    engine.RunFor(0.2);
    EXPECT_TRUE(RailItem("researchwarning"));
    EXPECT_EQ(research->notifCounter, GetParam().counter + 1);
    EXPECT_EQ(database->GetInt(LocalData::NotifCounter), GetParam().counter + 1);
}

// The cases fit a pause of 30 s plus 10 s for each count, held at 150 s: counter 2 gives 50, 12
// gives exactly 150, and 30 would give 330 but stays at 150.
INSTANTIATE_TEST_SUITE_P(Counters, ResearchNoticeTest,
                         ::testing::Values(NoticeCase{0, 30}, NoticeCase{2, 50}, NoticeCase{12, 150}, NoticeCase{30, 150}));

// A stored counter at the int limit must neither overflow nor write the store every frame.
TEST_F(ResearchEffectsTest, ACounterAtTheIntLimitStaysThereUnwritten) {
    constexpr int MAX = std::numeric_limits<int>::max();
    // Adding one to this value would overflow, which is undefined for a signed int.
    research->notifCounter = MAX;
    research->researchTimer = 0;
    // With the key removed first, its presence at the end would reveal a write; comparing an
    // unchanged number could not.
    engine.preferences().DeleteKey("notifcounter");
    engine.RunFor(149.9);
    EXPECT_FALSE(RailItem("researchwarning"));
    engine.RunFor(0.2);
    EXPECT_TRUE(RailItem("researchwarning"));
    engine.RunFor(60);
    EXPECT_EQ(research->notifCounter, MAX);
    EXPECT_FALSE(engine.preferences().HasKey("notifcounter"));
}

TEST_F(ResearchEffectsTest, NoNoticeDuringTheLockedTutorialOrAfterOneHundredFiftyLevels) {
    // The component alone, with disableTutorial not yet set, is enough to hold the notice back.
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Ondara::Tasks::Tutorial::TutorialManager>();
    research->researchTimer = 0;
    engine.RunFor(31);
    EXPECT_FALSE(RailItem("researchwarning"));
    EXPECT_EQ(research->notifCounter, 0);
    EXPECT_LT(research->researchTimer, 2);  // restarted

    // Lifts the tutorial's bar, so the silence that follows is due to the 150 levels. The 200 s
    // are longer than the longest pause.
    tutorial->disableTutorial = true;
    research->totalResearchNum = 150;
    engine.RunFor(200);
    EXPECT_FALSE(RailItem("researchwarning"));
}

TEST_F(ResearchEffectsTest, EpicEffectsStartNeutral) {
    Epic({});
    EXPECT_EQ(epic->wMeteorsOccurFrequently, 1);
    EXPECT_EQ(epic->kSciencePointBonus, 1);
    EXPECT_EQ(epic->aAstroCreationSpeedByValueAsPerSec, 0);
    EXPECT_EQ(epic->tIncreaseRocketLaunchBonusDuration, 1);
    EXPECT_TRUE(epic->IsInitialized);
    // A meteor item at level 0 flips the sign; its timers use the absolute value.
    Epic({EpicItem("w", EpicResearchManager::EpicResearchType::wMeteorsOccurFrequently, 10, 0)});
    EXPECT_EQ(epic->wMeteorsOccurFrequently, -1);
    // Two levels of 10 % take 0.2 off the size of 1, and the sign stays negative: -0.8.
    Epic({EpicItem("w", EpicResearchManager::EpicResearchType::wMeteorsOccurFrequently, 10, 2)});
    EXPECT_DOUBLE_EQ(epic->wMeteorsOccurFrequently, -0.8);
}

TEST_F(ResearchEffectsTest, EpicEffectsCombineTheirItems) {
    using Type = EpicResearchManager::EpicResearchType;
    Epic({EpicItem("f1", Type::fCarCostReductionByRate, 5, 4), EpicItem("f2", Type::fCarCostReductionByRate, 10, 1),
          EpicItem("t", Type::tIncreaseRocketLaunchBonusDuration, 0.5, 2), EpicItem("u1", Type::uUnlockMultipleResearch, 1, 1),
          EpicItem("u2", Type::uUnlockMultipleResearch, 1, 0), EpicItem("d", Type::dSolarPanelEfficiencyByRate, 10, 3),
          EpicItem("h", Type::hSiloSavingTimeIncreaseByValueAsPerSilo, 30, 2)});
    // 5 % × 4 leaves 0.8 and 10 % × 1 leaves 0.9, so the two together leave 0.72 of the price.
    EXPECT_DOUBLE_EQ(epic->fCarCostReductionByRate, 0.8 * 0.9);
    EXPECT_DOUBLE_EQ(epic->tIncreaseRocketLaunchBonusDuration, 2);
    EXPECT_EQ(Ondara::RocketMultiplierTimer::Instance->MaxTime, 600);
    EXPECT_EQ(epic->uUnlockMultipleResearch, 0);  // set, not added: the last item walked counts
    EXPECT_EQ(epic->hSiloSavingTimeIncreaseByValueAsPerSilo, 60);
    // The silo manager receives the levels, 3 and 2, and not the effects worked out from them,
    // such as the 60 above.
    EXPECT_EQ(Ondara::GameSiloManager::Instance->solarEfficiencyLevel, 3);
    EXPECT_EQ(Ondara::GameSiloManager::Instance->solarStorageLevel, 2);
    EXPECT_EQ(epic->GetResearchLevel(Type::dSolarPanelEfficiencyByRate), 3);
    EXPECT_EQ(epic->GetResearchLevel(Type::gMeteorPriceIncreaseByRate), 0);
}

TEST_F(ResearchEffectsTest, EachPriceReductionItemIsFlooredOnItsOwn) {
    using Type = EpicResearchManager::EpicResearchType;
    struct Kind {
        Type type;
        // A pointer to member lets one loop check three different fields against the same table.
        double EpicResearchManager::*factor;
    };
    const Kind kinds[] = {{Type::eHenHousesCostReductionByRate, &EpicResearchManager::eHenHousesCostReductionByRate},
                          {Type::fCarCostReductionByRate, &EpicResearchManager::fCarCostReductionByRate},
                          {Type::oResearchValueDecrease, &EpicResearchManager::oResearchValueDecrease}};
    struct Case {
        std::vector<std::pair<double, int>> items;  // magnitude, level
        double factor;
    };
    // Each factor is floored before multiplying. Otherwise two items above 100 % would cancel out:
    // 1 - 1.2 = -0.2 and 1 - 1.5 = -0.5 multiply to 0.1, far above the 0.0001 expected.
    const Case cases[] = {
        {{{50, 2}}, 0.01},                    // exactly 100 %
        {{{50, 3}}, 0.01},                    // 150 %
        {{{60, 2}, {75, 2}}, 0.01 * 0.01},    // two above 100 % do not multiply back up
        {{{60, 2}, {25, 2}}, 0.01 * 0.5},
        {{{25, 1}, {10, 3}}, 0.75 * 0.7},
    };
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            std::vector<std::shared_ptr<EpicResearchManager::EpicResearchModel>> items;
            for (const auto& [magnitude, level] : c.items) items.push_back(EpicItem("x", kind.type, magnitude, level));
            Epic(items);
            EXPECT_DOUBLE_EQ(epic->*kind.factor, c.factor) << static_cast<int>(kind.type) << " " << c.items.size();
        }
    }
}

// A saved epic level reaches the number that the rest of the economy reads.
TEST_F(ResearchEffectsTest, SavedEpicLevelsReachWhereTheyAreUsed) {
    // Ample room and ten inhabitants, so that the mining cases have a rate above 0 to compare.
    colonies->coloniesList[0]->colonyCapacity = 1e6;
    colonies->GetColony(0).colonyPopulation = 10;
    struct Case {
        const char* item;
        int level;
        double factor;
        std::function<double()> used;
    };
    const Case cases[] = {
        {"Cheaper Vehicles", 4, 0.8, [&] { return fleet->CarPrice(*fleet->carList[1]); }},
        {"Space Real Estate", 4, 0.8, [&] { return colonies->ColonyPrice(2); }},
        {"Mineral Auctions", 5, 1.5, [&] { return wallet->dolarPerGramForOre; }},
        {"Cave-Mining Tech", 5, 1.5, [&] { return scene.stats->miningRate; }},
        {"Cave-Mining Tech", 5, 1.5, [&] {
             // The same item again, now measured by the minerals that one frame brings in, so the
             // bonus is seen in the wallet and not just in the stats.
             const double before = wallet->mineralAsKg;
             engine.Step();
             return wallet->mineralAsKg - before;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EpicResearchManager::EpicResearchModel* item = nullptr;
        for (const auto& tier : epic->tierList) {
            for (const auto& candidate : tier.tierSpec) {
                if (candidate->eResearchName == c.item) item = candidate.get();
            }
        }
        ASSERT_NE(item, nullptr);
        // Takes the path of a restart: the level goes to the store, InitData reads it, and the
        // refresh turns it into factors and passes them on. The step lets values that are worked
        // out per frame catch up before the reading.
        const auto usedAt = [&](int level) {
            database->Set(item->StoredKey, level);
            epic->InitData();
            epic->RefreshAllEpicResearchesValues(false, true);
            engine.Step();
            return c.used();
        };
        const double plain = usedAt(0);
        ASSERT_GT(plain, 0);
        // Dividing by the plain value takes out the base price or rate, so the expected factor
        // holds whatever the base is.
        EXPECT_NEAR(usedAt(c.level) / plain, c.factor, 1e-12);
        // Back to level 0, so that the next case starts from an economy without this bonus.
        usedAt(0);
    }
}

TEST_F(ResearchEffectsTest, TheTurretsRefreshLeavesTheHoldButtonAlone) {
    using Type = EpicResearchManager::EpicResearchType;
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    // The item is at level 1, yet with exceptHoldButton neither the effect nor the button changes;
    // the same refresh without it sets both.
    Epic({EpicItem("v", Type::vDeployAllAstronautOneClick, 1, 1)}, true);
    EXPECT_EQ(epic->vDeployAllAstronautOneClick, 0);
    EXPECT_FALSE(button->specialAstronautButton);
    Epic({EpicItem("v", Type::vDeployAllAstronautOneClick, 1, 1)}, false);
    EXPECT_EQ(epic->vDeployAllAstronautOneClick, 1);
    EXPECT_TRUE(button->specialAstronautButton);
}

TEST_F(ResearchEffectsTest, AVehicleCapacityRefreshAddsNoSpots) {
    using Type = EpicResearchManager::EpicResearchType;
    // If the refresh also made fleet spots, these three would show up beyond the four counted
    // below.
    research->kIncreaseFleetSizeByValue = 3;
    epic->tierList = {EpicResearchManager::TierModel{"", {EpicItem("l", Type::lIncereaseCarCapacity, 50, 1)}}};
    epic->RefreshAllEpicResearchesValues(false, true);
    EXPECT_EQ(fleet->carSpotList.size(), 4u);
    EXPECT_TRUE(fleet->linePerm);
    EXPECT_EQ(fleet->carList[1]->carCapacity, 4.0);  // 3 × 1.5 = 4.5, to even
}

TEST_F(ResearchEffectsTest, FocusingOnAnItemScrollsToItAndDimsTheRest) {
    Engine::GameObject* overlay = Engine::GameObject::Create("Overlay");
    // Inactive and fully transparent at first, so that the dimming seen later must come from the
    // focus.
    overlay->SetActive(false);
    epic->hiderImage = Ondara::UiWrite::CreateImage("Hider", overlay->transform());
    Ondara::UiWrite::SetAlpha(epic->hiderImage, 0);
    auto* panel = Engine::GameObject::Create("Epic Panel")->AddComponent<Ondara::EpicResearchPanelController>();
    epic->researchPanelController = panel;
    for (const auto& row : Ondara::Research::ResearchDataController::GetEpicResearchPanelLines()) panel->PanelData.push_back(row);

    epic->FocusOnUpgrade("Cave-Mining Tech");
    EXPECT_EQ(panels.navigator->openedScenes.size(), 1u);
    engine.RunFor(1);
    EXPECT_EQ(panel->scroller.jumpIndex, -1);  // waits for the list
    panel->scroller.isInitialized = true;
    engine.RunFor(1.2);
    // 6 is the item's position among the rows pushed above, so the panel data has to be filled
    // before the focus is asked for.
    EXPECT_EQ(panel->scroller.jumpIndex, 6);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_NEAR(Ondara::UiWrite::GetAlpha(epic->hiderImage), 0.7f, 1e-4);
    engine.RunFor(2);
    // The dimming ends by itself: the image is clear again and the overlay inactive, without a
    // call from the test.
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_NEAR(Ondara::UiWrite::GetAlpha(epic->hiderImage), 0, 1e-4);
}

TEST_F(ResearchEffectsTest, FocusingOnAnUnknownItemIsLoggedNotThrown) {
    // The caller gets no exception, so the log entry is what shows that the item was not found.
    EXPECT_NO_THROW(epic->FocusOnUpgrade("No Such Research"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, EpicResearchManager::FOCUS_FAILED));
}

}  // namespace
}  // namespace Testing
