/*
 * The wallet's frame loop is driven through a running scene: tests set fields on the live economy
 * objects, step the engine and read back income, warnings, texts, walkers and multipliers. Income
 * is the smaller of what the astronauts mine and what the fleet carries, raised by research,
 * prestige and temporary multipliers, and then credited frame by frame. Because the loop
 * recomputes its figures while stepping, a changed field shows in them after the next step. The
 * consent test builds its own scene, since its setting must be stored beforehand.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

#include "Economy/EconomyFixture.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Text/TextCase.h"
#include "Engine/Time/Time.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/Rocket/RocketMultiplierTimer.h"
#include "World/Walkers/AnimalRunningAI.h"

namespace Testing {
namespace {

// Each test starts with a scene that has already run for a moment, so sums and call lists that
// must start empty are reset in the test itself.
class IncomeLoopTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
    }

    // Puts n astronauts straight into slot 0 and gives the fleet one vehicle of the capacity.
    void Colony(double astronauts, double fleetKgPerMinute) {
        // Far above the populations used with this helper, the largest being 300, so a full colony
        // can't influence the result.
        colonies->coloniesList[0]->colonyCapacity = 1e6;
        colonies->GetColony(0).colonyPopulation = astronauts;
        fleet->carList[0]->carCapacity = fleetKgPerMinute;
    }

    // Counts the walkers under the parent object, not the astronauts housed in colonies.
    int Astronauts() const { return static_cast<int>(wallet->astronautParent->childCount()); }
};

struct IncomeCase {
    double astronauts;
    double fleet;
    double bResearch;
    double expected;
};

void PrintTo(const IncomeCase& c, std::ostream* out) {
    *out << c.astronauts << " astronauts, fleet " << c.fleet << " kg a minute, b " << c.bResearch << " earn "
        << c.expected << " a second";
}

class IncomeFormulaTest : public IncomeLoopTest, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(IncomeFormulaTest, TheSmallerOfMiningAndFleetBoundsTheIncome) {
    const IncomeCase& c = GetParam();
    Colony(c.astronauts, c.fleet);
    // This rate counts twice when mining is the bound and once when the fleet is. Going from 1 to
    // 2 lifts 1.1 to 4.4, but 0.333 just to 0.667.
    research->bIncreaseMineralValueByRate = c.bResearch;
    engine.Step();
    EXPECT_DOUBLE_EQ(wallet->dolarPerGramForOre, 2);
    EXPECT_NEAR(wallet->moneyPerSec, c.expected, 1e-12);
    // With no temporary multiplier running, the base and the final income are the same.
    EXPECT_DOUBLE_EQ(wallet->baseMoneyPerSec, wallet->moneyPerSec);
}

// 10 astronauts digging 0.055 g/s of a mineral worth 2 a gram mine 0.033 kg a minute.
INSTANTIATE_TEST_SUITE_P(Colonies, IncomeFormulaTest,
                         ::testing::Values(IncomeCase{10, 60, 1, 1.1}, IncomeCase{10, 0.01, 1, 0.01 * 1000 / 60 * 2},
                                           IncomeCase{10, 60, 2, 4 * 1.1}, IncomeCase{10, 0.01, 2, 2 * 0.01 * 1000 / 60 * 2},
                                           IncomeCase{0, 60, 1, 0}));

// Research and prestige belong to the base income; the rocket, income rate and club multipliers
// come after it.
TEST_F(IncomeLoopTest, MultipliersApplyOnTopOfTheBaseIncome) {
    Colony(10, 60);
    Ondara::PrestigeManager::Instance->prestigeStable = 5;
    epic->kSciencePointBonus = 2;  // each banked point adds 20 %
    research->aIncreaseMineralValueByRate = 1.5;
    research->nDoublesMineralValueByValue = 4;
    wallet->astroMultiplier = 2;
    Ondara::RocketMultiplierTimer::Instance->Timer = 300;  // a raise lasts while its countdown runs
    wallet->incomeRateMultiplier = 3;
    wallet->ClubMultiplier = 2;
    engine.Step();
    // 1.1 * 1.5 * 4 is 6.6, and five points at 20 % double it to 13.2.
    const double base = 1.1 * 1.5 * 4 * (5 * 0.1 * 2 + 1);
    EXPECT_NEAR(wallet->baseMoneyPerSec, base, 1e-12);
    // The three remaining multipliers make a factor of 12, so about 158.4 a second.
    EXPECT_NEAR(wallet->moneyPerSec, base * 2 * 3 * 2, 1e-11);
}

TEST_F(IncomeLoopTest, EachFrameCreditsItsShareOfTheIncome) {
    Colony(10, 60);
    scene.stats->lifetimeEarnings = 0;
    // Cleared so that the sum holds just the one frame stepped below.
    wallet->idleIncome = 0;
    const double mineral = wallet->mineralAsKg;
    engine.Step(0.02);
    // The frame rate is divided in float and then widened, so the expected value takes the same
    // path; a division in double could differ in the last digits.
    EXPECT_DOUBLE_EQ(wallet->frameRate, static_cast<double>(1.0f / 0.02f));
    // About 1.1 / 50, or 0.022 for this frame.
    const double share = 1.1 / wallet->frameRate;
    EXPECT_NEAR(wallet->moneyNum, share, 1e-15);
    EXPECT_NEAR(scene.stats->lifetimeEarnings, share, 1e-15);
    EXPECT_NEAR(wallet->idleIncome, share, 1e-15);
    // Ten astronauts dig 0.55 g a second, which is about 0.000011 kg in this frame.
    EXPECT_NEAR(wallet->mineralAsKg - mineral, 10 * 0.055 / 1000 / wallet->frameRate, 1e-15);
    EXPECT_DOUBLE_EQ(scene.stats->miningRate, 0.055 / 1000);
    EXPECT_EQ(scene.stats->colonyPopulation, 10);
    // The money is not written by the loop.
    EXPECT_FALSE(database->HasData(LocalData::Money));
}

// With the time scale at 0 a frame lasts no time, and one divided by it would be no usable rate.
// The loop falls back to 60, so this frame still earns 1.1 / 60, about 0.0183.
TEST_F(IncomeLoopTest, AStoppedClockStillCountsSixtyFramesASecond) {
    Colony(10, 60);
    engine.SetTimeScale(0);
    engine.Step();
    EXPECT_EQ(wallet->frameRate, 60);
    EXPECT_NEAR(wallet->moneyNum, 1.1 / 60, 1e-15);
}

TEST_F(IncomeLoopTest, TheIdleIncomeIsReportedEveryTenSeconds) {
    Colony(10, 60);
    // Drops the calls made while the scene started, so that the count below covers the idle report
    // alone.
    analytics.progression->calls.clear();
    engine.RunFor(9);  // 10.1 s since the scene started
    ASSERT_EQ(analytics.progression->calls.size(), 1u);
    EXPECT_TRUE(analytics.progression->calls[0].starts_with("resource Source Money ")) << analytics.progression->calls[0];
    EXPECT_TRUE(analytics.progression->calls[0].ends_with(" Idle Idle"));
    // The report empties the sum, leaving about 0.1 s of income, or 0.11. Without that, the nine
    // seconds would have left about 9.9.
    EXPECT_LT(wallet->idleIncome, 1.1 * 0.2);
}

// warningSitu is 3 without a warning, 1 for yellow and 2 for red. The marker stands for both
// colours, the rail item for red alone.
struct LoadCase {
    double astronauts;
    int load;
    int warningSitu;
    bool marker;
    bool railItem;
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.astronauts << " astronauts load " << c.load << " percent, warning " << c.warningSitu
        << ", marker " << (c.marker ? "yes" : "no") << ", rail item " << (c.railItem ? "yes" : "no");
}

class ShippingLoadTest : public IncomeLoopTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ShippingLoadTest, TheLoadDecidesTheWarning) {
    auto* display = Engine::GameObject::Create("Stats")->AddComponent<Ondara::StatsDisplay>();
    wallet->statsDisplay = display;
    auto* bar = Engine::GameObject::Create("Bar")->AddComponent<Ondara::SliderPercentageBar>();
    wallet->shippingCapacity = bar;
    // 1 kg a minute carries 303.03 astronauts' mining (0.0033 kg each).
    Colony(GetParam().astronauts, 1);
    engine.Step();
    EXPECT_EQ(display->percentageShipping, GetParam().load);
    EXPECT_EQ(bar->percentage, GetParam().load);
    EXPECT_EQ(wallet->warningSitu, GetParam().warningSitu);
    EXPECT_EQ(static_cast<bool>(wallet->warningObj), GetParam().marker);
    EXPECT_EQ(RailItem("transportwarning"), GetParam().railItem);
}

// The cases sit on both sides of each threshold: 84 percent is quiet and 85 is yellow, 98 is still
// yellow and 99 is red. For example, 258 * 0.0033 is 0.8514, shown as 85.
INSTANTIATE_TEST_SUITE_P(Loads, ShippingLoadTest,
                         ::testing::Values(LoadCase{255, 84, 3, false, false}, LoadCase{258, 85, 1, true, false},
                                           LoadCase{297, 98, 1, true, false}, LoadCase{300, 99, 2, true, true}));

TEST_F(IncomeLoopTest, FromRedBackToYellowTheMarkerIsReplacedOnce) {
    Colony(300, 1);
    engine.Step();
    ASSERT_EQ(wallet->warningSitu, 2);
    // The reference turns false once its object is destroyed, which is how the test sees that the
    // red marker has gone.
    const Engine::Ref<Engine::GameObject> red = wallet->warningObj;
    colonies->GetColony(0).colonyPopulation = 273;  // 90 %
    engine.Step();
    EXPECT_EQ(wallet->warningSitu, 1);
    EXPECT_FALSE(red);
    const Engine::Ref<Engine::GameObject> yellow = wallet->warningObj;
    // A further frame at the same load must keep the same marker instead of building a new one.
    engine.Step();
    EXPECT_TRUE(yellow);
    EXPECT_EQ(wallet->warningObj, yellow);
    EXPECT_EQ(wallet->warningObj->transform()->position(),
              fleet->shippingBuildingList[0].shippingBuilding->transform()->position() + Engine::Vector3::up());
}

// With no vehicle both the load and the mean capacity would divide by 0. The load counts as full
// instead, which gives the red warning, and the mean is 0.
TEST_F(IncomeLoopTest, AnEmptyFleetReadsAsFullNotAsADivisionByZero) {
    Colony(10, 60);
    for (auto& spot : fleet->carSpotList) {
        spot->carSpec = nullptr;
        spot->carLevel = 0;
    }
    engine.Step();
    EXPECT_EQ(wallet->totalCarCapacityAsKgPerMin, 0);
    EXPECT_EQ(wallet->averageCarCapacity, 0);
    EXPECT_EQ(wallet->moneyPerSec, 0);
    EXPECT_EQ(wallet->warningSitu, 2);
    // A NaN added to the money once would stay in it for good, so the sum is checked as well as
    // the rate.
    EXPECT_TRUE(std::isfinite(wallet->moneyNum));
}

TEST_F(IncomeLoopTest, TheFleetTextsShowCapacityAndSize) {
    fleet->MaxShippingRateUIObj = Ondara::UiWrite::CreateText("Max", nullptr);
    fleet->FleetSizeUIObj = Ondara::UiWrite::CreateText("Size", nullptr);
    fleet->carList[0]->carCapacity = 1234567;
    research->kIncreaseFleetSizeByValue = 3;
    engine.Step();
    // The expected texts are put together from the same localized words, so the test doesn't
    // depend on the language.
    const std::string minute = Engine::Text::ToUpperInvariant(Ondara::LocalizationFacade::GetText("time_min"));
    const std::string kg = Ondara::LocalizationFacade::GetText("unit_kg");
    EXPECT_EQ(Ondara::UiWrite::GetText(fleet->MaxShippingRateUIObj), "1,234,567 " + kg + "/" + minute);
    // One vehicle is owned, and the four spots plus three from research make 7.
    EXPECT_EQ(Ondara::UiWrite::GetText(fleet->FleetSizeUIObj),
              "<color=#398BFF>1 " + Ondara::LocalizationFacade::GetText("shipping_of") + " 7</color>");
}

TEST_F(IncomeLoopTest, TheFleetsMeanCountsOnlySpotsHoldingAVehicle) {
    fleet->carList[0]->carCapacity = 3;
    fleet->carList[1]->carCapacity = 8;
    // Adds a vehicle of capacity 8 beside the one of 3. The mean is 11 / 2 = 5.5, where dividing
    // by all four spots would give 2.75.
    fleet->SpotUpgrader(2, 2);
    engine.Step();
    EXPECT_EQ(wallet->totalCarCapacityAsKgPerMin, 11);
    EXPECT_EQ(wallet->averageCarCapacity, 5.5);  // two of four spots hold a vehicle
}

TEST_F(IncomeLoopTest, ATapSendsOneAstronautAtOnceAndHoldingSendsTwiceAsFast) {
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    scene.story->MainUIBottomBar = Engine::GameObject::Create("Bottom Bar");
    button->ButtonDownPhase();
    engine.Step();
    EXPECT_EQ(Astronauts(), 1);
    EXPECT_EQ(wallet->astronautInRocket, 99);
    // Held: the timer runs at twice the frame time; one astronaut each 0.9 s / 2.
    engine.RunFor(2.35);
    // 2.35 s hold five periods of 0.45 s, so five astronauts join the first one.
    EXPECT_EQ(Astronauts(), 6);
    button->ButtonUpPhase();
    engine.RunFor(2);
    // Releasing the button ends the stream, and two more seconds add nobody.
    EXPECT_EQ(Astronauts(), 6);
}

TEST_F(IncomeLoopTest, FullColoniesDenyRequestsAtMostOnceASecond) {
    colonies->GetColony(0).colonyPopulation = colonies->coloniesList[0]->colonyCapacity;
    for (int frame = 0; frame < 90; ++frame) {
        // A new request each frame, far more often than the denial may sound.
        wallet->astroCreateNum += 1;
        engine.Step();
    }
    EXPECT_EQ(Astronauts(), 0);
    EXPECT_EQ(Played("astrodeny"), 2);  // AstroSoundTimer starts above 1, then once a second
    // Refused requests are dropped, not saved up for when there is room again.
    EXPECT_EQ(wallet->astroCreateNum, 0);
}

TEST_F(IncomeLoopTest, AnEmptyRocketLeavesAtOnceAndSendsNobody) {
    wallet->astronautInRocket = 0;
    wallet->astroCreateNum = 1;
    engine.Step();
    EXPECT_EQ(Ondara::RocketAnimation::Instance->Situation, 1);
    // Even with astronauts aboard again, nobody gets out once the rocket is leaving.
    wallet->astronautInRocket = 50;
    wallet->astroCreateNum = 1;
    // Well past the waiting time between two astronauts, so the wait can't be the reason that
    // nobody appears.
    wallet->timer2 = 5;
    engine.Step();
    EXPECT_EQ(Astronauts(), 0);
}

TEST_F(IncomeLoopTest, DeployedAstronautsWalkIntoTheirColony) {
    wallet->astroCreateNum = 1;
    // Already beyond the 0.9 s between two astronauts, so the request is served in the next frame.
    wallet->timer2 = 1;
    engine.Step();
    ASSERT_EQ(Astronauts(), 1);
    engine.Step();  // the walker sets out before its first frame
    // An astronaut on the way is counted apart from the population and moves over on arrival, so
    // the first count must be back at 0 afterwards.
    EXPECT_EQ(colonies->GetColony(0).colonyOnTheWayPopulation, 1);
    EXPECT_EQ(wallet->walkingnum, 1);
    EXPECT_TRUE(engine.RunUntil([&] { return colonies->GetColony(0).colonyPopulation == 1; }, 30));
    EXPECT_EQ(colonies->GetColony(0).colonyOnTheWayPopulation, 0);
    // One more frame clears the walker away and brings the wallet's total up to date.
    engine.Step();
    EXPECT_EQ(Astronauts(), 0);
    EXPECT_EQ(wallet->astronautNum, 1);
}

TEST_F(IncomeLoopTest, CloningFillsTheColoniesAtTheResearchedPace) {
    database->Set(LocalData::Colony1, 1);
    colonies->UpgradeTheColonyHouse(1, 1);
    research->fEachMiningSiteAddsAstronautByValue = 4;
    engine.Step();
    // Two colonies adding 4 each make 8 astronauts a minute, and 60 / 8 is 7.5 s.
    EXPECT_FLOAT_EQ(wallet->cloneFrequency, 7.5f);
    EXPECT_EQ(scene.stats->astronautRate, 8);
    wallet->cloneTimer = 0;
    // Stops just short of the 7.5 s; the next 0.1 s crosses it.
    engine.RunFor(7.45);
    EXPECT_EQ(wallet->astronautNum, 0);
    engine.RunFor(0.1);
    // The sum is compared, so it doesn't matter which colony receives the clone.
    EXPECT_EQ(colonies->GetColony(0).colonyPopulation + colonies->GetColony(1).colonyPopulation, 1);
    // Full colonies take nobody.
    colonies->GetColony(0).colonyPopulation = 10;
    colonies->GetColony(1).colonyPopulation = 10;
    // Longer than one period, so a clone falls due while both colonies hold their full 10.
    engine.RunFor(8);
    EXPECT_EQ(colonies->GetColony(0).colonyPopulation + colonies->GetColony(1).colonyPopulation, 20);
}

TEST_F(IncomeLoopTest, WithoutCloningResearchThePeriodIsTenThousandSeconds) {
    engine.Step();
    EXPECT_EQ(wallet->cloneFrequency, 10000);
    // A multiplier of 0 cancels the research, and the period must again be 10000 rather than the
    // result of dividing by 0.
    wallet->cloningRateMultiplier = 0;
    research->fEachMiningSiteAddsAstronautByValue = 1;
    engine.Step();
    EXPECT_EQ(wallet->cloneFrequency, 10000);
}

TEST_F(IncomeLoopTest, RocketTripsRaiseTheMultiplierUpToItsCap) {
    auto* timer = Ondara::RocketMultiplierTimer::Instance;
    wallet->AstroMuliplierPlus();
    EXPECT_EQ(wallet->astroMultiplier, 2);
    EXPECT_EQ(timer->Timer, 300);
    research->cRocketFlowBonusByRate = 1.5;
    wallet->AstroMuliplierPlus();
    // The larger bonus per trip changes nothing while the cap is 2. Once the cap is raised below,
    // the same call goes from 2 to 3.5.
    EXPECT_EQ(wallet->astroMultiplier, 2);
    research->oMaxRocketFlowBonus = 1;
    epic->rIncreaseMaxRocketBonusByRate = 0.5;
    wallet->AstroMuliplierPlus();
    EXPECT_EQ(wallet->astroMultiplier, 3.5);
    // The countdown drops it back to 1.
    engine.RunFor(300.1);
    EXPECT_EQ(wallet->astroMultiplier, 1);
}

TEST_F(IncomeLoopTest, ABulletAstronautAppearsAloneAndAlwaysCarriesItsItem) {
    wallet->bulletAstronautSpawnChance = 5000;
    colonies->coloniesList[0]->colonyCapacity = 100;
    wallet->astroCreateNum = 1;
    wallet->timer2 = 1;
    engine.Step();
    ASSERT_EQ(Astronauts(), 1);
    EXPECT_TRUE(wallet->bulletAstronautExist);
    EXPECT_EQ(EventCount("BulletAstro_Spawn"), 1);
    Engine::GameObject* bullet = wallet->astronautParent->GetChild(0)->gameObject();
    EXPECT_EQ(bullet->name(), Ondara::AnimalCreator::GEM_CARRIER_NAME);
    EXPECT_TRUE(bullet->GetComponent<Ondara::AnimalRunningAI>()->isBulletAstronaut);
    wallet->astroCreateNum = 1;
    wallet->timer2 = 1;
    engine.Step();
    // The second astronaut leaves at the same chance, but the first bullet astronaut still exists,
    // so no further spawn is reported.
    EXPECT_EQ(EventCount("BulletAstro_Spawn"), 1);
}

TEST_F(IncomeLoopTest, GemCarriersWearTheGemAndTheFirstAstronautFixesTheLooks) {
    wallet->specialItemSpawnChance = 1000;
    wallet->astroCreateNum = 1;
    wallet->timer2 = 1;
    engine.Step();
    ASSERT_EQ(Astronauts(), 1);
    Engine::GameObject* carrier = wallet->astronautParent->GetChild(0)->gameObject();
    EXPECT_EQ(carrier->name(), Ondara::AnimalCreator::GEM_CARRIER_NAME);
    EXPECT_FLOAT_EQ(carrier->transform()->localScale().x, 0.13f);
    // The gem is reached by child positions, so reordering the model's children would make this
    // line look at another object.
    EXPECT_TRUE(carrier->transform()->GetChild(0)->GetChild(6)->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(wallet->headMat, "astronaut_head");
    EXPECT_EQ(wallet->armLegsmat, "astronaut_limbs");
    // The override keeps every later astronaut plain.
    wallet->overrideItemSpawnChance = true;
    wallet->astroCreateNum = 1;
    wallet->timer2 = 1;
    engine.Step();
    // The spawn chance is still 1000 here, so the plain name shows that the override wins over it.
    EXPECT_EQ(wallet->astronautParent->GetChild(1)->gameObject()->name(), "Astronaut(Clone)");
}

TEST_F(IncomeLoopTest, TheFirstStartIsReportedOnce) {
    EXPECT_EQ(database->GetInt(LocalData::FirstStartEventFired), 1);
}

// Built directly on EconomyTest because IncomeLoopTest would have started the scene before the
// missing consent could be stored.
class PolicyTest : public EconomyTest {};

TEST_F(PolicyTest, WithoutConsentGameTimeStopsUntilTheAgreeButton) {
    database->Set(LocalData::Policy, 0);
    BuildScene();
    engine.RunFor(1.1);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(panels.navigator->CheckSceneOpen("policy"));
    // Agreeing sets the clock going again and stores the consent as 1, the value that a later
    // start reads.
    wallet->policyAgreeButton();
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(wallet->isPolicyDone);
    EXPECT_EQ(database->GetInt(LocalData::Policy), 1);
}

}  // namespace
}  // namespace Testing
