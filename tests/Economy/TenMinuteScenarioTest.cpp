#include <cmath>

#include "Economy/EconomyFixture.h"
#include "Economy/Widgets/StatsDisplay.h"
#include "Interface/Colonies/ColoniesLineButton.h"
#include "Interface/Hud/DeployAstronautButton.h"

namespace Testing {
namespace {

// The income of one frame by the income formula, with no research, no
// prestige and no multipliers: N astronauts digging g grams a second of a
// mineral worth p a gram, a fleet carrying V kg a minute.
double IncomePerSecond(double astronauts, double fleetKgPerMinute) {
    const double g = 0.055;  // the remote default digging rate
    const double p = 2;      // the first planet's mineral
    const double b = 1;
    const double minedKgPerMinute = astronauts * (g * b * 60 / 1000);
    const double base = fleetKgPerMinute > minedKgPerMinute ? p * (b * (g * astronauts)) : fleetKgPerMinute * 1000 / 60 * p;
    return base * (1 * b * 1 * (0 * 0.1 * 1 + 1));
}

// A new game on a fixed seed: the player taps the deploy button once a
// second for 15 s (the first colony holds 10), buys a second colony of the
// first type after five minutes and taps 8 more times; ten minutes in all.
TEST_F(EconomyTest, TenMinutesOfANewGameEarnWhatTheFormulasGive) {
    BuildScene();
    wallet->createBulletAstronauts = false;  // the rare special astronaut walks elsewhere and is not counted
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    auto* display = Engine::GameObject::Create("Stats")->AddComponent<Ondara::StatsDisplay>();
    colonies->statsDisplay = display;
    wallet->statsDisplay = display;
    Engine::GameObject* line = Engine::GameObject::Create("Line");
    auto* buyButton = line->AddComponent<Ondara::ColoniesLineButton>();
    buyButton->lineNum = 1;

    constexpr int FRAMES = 600 * 60;
    constexpr double DT = 1.0 / 60.0;
    const double frameRate = static_cast<double>(1.0f / static_cast<float>(DT));
    double expectedMoney = 0;
    double expectedMineral = 0;
    double colonyPrice = 0;
    int taps = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // A tap: pressed on a second's first frame, released 0.1 s later.
        const bool firstRound = frame >= 60 && frame <= 15 * 60 + 6;
        const bool secondRound = frame >= 310 * 60 && frame <= 317 * 60 + 6;
        if ((firstRound || secondRound) && frame % 60 == 0) {
            button->ButtonDownPhase();
            ++taps;
        }
        if ((firstRound || secondRound) && frame % 60 == 6) button->ButtonUpPhase();
        if (frame == 300 * 60) {
            colonies->whickHouse = 1;
            colonyPrice = colonies->ColonyPrice(0);
            buyButton->price = colonyPrice;
            buyButton->canBuy = wallet->moneyNum > colonyPrice;
            ASSERT_TRUE(buyButton->canBuy) << wallet->moneyNum;
            buyButton->CreateColony();
            expectedMoney -= colonyPrice;
        }
        // What the colonies hold when this frame's income is computed.
        double astronauts = 0;
        for (const auto* slot : colonies->GetColonyHouses()) astronauts += slot->colonyPopulation;
        engine.Step(DT);
        ASSERT_EQ(wallet->astronautNum, astronauts) << "frame " << frame;
        const double rate = IncomePerSecond(astronauts, 1);
        expectedMoney += rate / frameRate;
        expectedMineral += 1 * (astronauts * (0.055 * 1)) / 1000 / frameRate;
    }

    EXPECT_EQ(taps, 23);
    // 10 fit in the first colony, 5 taps find it full; the second takes 8 of its 10.
    EXPECT_EQ(colonies->GetColony(0).colonyPopulation, 10);
    EXPECT_EQ(colonies->GetColony(1).colonyPopulation, 8);
    EXPECT_EQ(wallet->astronautInRocket, 100 - 18);
    EXPECT_EQ(wallet->walkingnum, 0);
    EXPECT_EQ(colonyPrice, 100 * 1.8);
    // Capacities: two colonies of 10, one vehicle of 1 kg a minute, four spots.
    EXPECT_EQ(colonies->GetColony(1).colonySpec->colonyCapacity, 10);
    EXPECT_EQ(wallet->totalCarCapacityAsKgPerMin, 1);
    EXPECT_EQ(fleet->carSpotList.size(), 4u);
    EXPECT_EQ(display->percentageColony, 90);
    EXPECT_EQ(display->percentageShipping, static_cast<int>(18 * (0.055 * 60 / 1000) / 1 * 100));
    EXPECT_NEAR(wallet->moneyPerSec, IncomePerSecond(18, 1), 1e-12);
    EXPECT_NEAR(wallet->moneyNum, expectedMoney, 1e-9 * expectedMoney);
    EXPECT_NEAR(wallet->mineralAsKg, expectedMineral, 1e-9 * expectedMineral);
    EXPECT_NEAR(scene.stats->lifetimeEarnings, expectedMoney + colonyPrice, 1e-9 * expectedMoney);
    // The earnings of 18 astronauts for the last minutes dominate: about 2 money a second.
    EXPECT_GT(wallet->moneyNum, 500);
}

}  // namespace
}  // namespace Testing
