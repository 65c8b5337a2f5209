#include <cmath>

#include "Economy/EconomyFixture.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Silo/GameSiloManager.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Engine/Time/Clock.h"

namespace Testing {
namespace {

using Ondara::GameSiloManager;

class OfflineEarningsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
        silo = GameSiloManager::Instance;
        ASSERT_NE(silo, nullptr);
    }

    // A snapshot of the given income taken secondsAgo before now, with panels built.
    void Snapshot(double secondsAgo, int panels, const char* income = "10", const char* cloneSeconds = "10") {
        const Engine::DateTime then = Engine::Clock::UtcNow().AddSeconds(-secondsAgo);
        database->Set(LocalData::SiloTime, Engine::Text::FormatBinaryDate(then));
        database->Set(LocalData::MoneyPerSecond, income);
        database->Set(LocalData::AstronautFrequency, cloneSeconds);
        database->Set(LocalData::SiloLevel, panels);
        silo->itemsGathered = false;
    }

    GameSiloManager* silo = nullptr;
};

TEST_F(OfflineEarningsTest, TheTimeAwayIsCappedByThePanelsAndPaysMoneyAndAstronauts) {
    const struct {
        double away;
        int panels;
        bool skin;
        double seconds, money, astronauts;
    } table[] = {
        {7200, 3, false, 5400, 54000, 540},  // three panels hold 5400 s
        {7200, 3, true, 5400, 108000, 540},  // a skin doubles the money only
        {1000, 2, false, 1000, 10000, 100},
        {300, 8, false, 300, 0, 0},  // 300 s or less pays nothing
    };
    for (const auto& row : table) {
        database->Set(LocalData::ChristmasSolarPanel, row.skin ? 1 : 0);
        Snapshot(row.away, row.panels);
        silo->CalculateMoneyAndAstronaut();
        EXPECT_EQ(silo->totalSecUnchanged, row.away) << row.away;
        if (row.money > 0) {
            EXPECT_EQ(silo->totalSec, row.seconds) << row.away;
        }
        EXPECT_DOUBLE_EQ(silo->gatheredMoney, row.money) << row.away;
        EXPECT_LE(silo->gatheredAstronaut, row.astronauts) << row.away;
        if (row.money == 0) {
            EXPECT_EQ(silo->gatheredAstronaut, 0);
        }
    }
    EXPECT_EQ(silo->StorageCapSeconds(), 8 * 1800);
}

TEST_F(OfflineEarningsTest, StaleAmountsAreNeverOfferedTwiceAndABackwardClockPaysNothing) {
    Snapshot(7200, 3);
    silo->CalculateMoneyAndAstronaut();
    ASSERT_GT(silo->gatheredMoney, 0);
    // The game's own path: away 200 s only, yet an earlier result is still held.
    Snapshot(200, 3);
    silo->CalculateMoneyAndAstronaut();
    EXPECT_EQ(silo->gatheredMoney, 0);
    EXPECT_FALSE(silo->HasPendingClaim());

    Snapshot(-7200, 3);  // the device clock was set back two hours
    silo->CalculateMoneyAndAstronaut();
    EXPECT_EQ(silo->totalSecUnchanged, 0);
    EXPECT_EQ(silo->gatheredMoney, 0);

    Snapshot(7200, 3);
    database->Set(LocalData::SiloTime, "");  // income stored without its time
    silo->CalculateMoneyAndAstronaut();
    EXPECT_EQ(silo->gatheredMoney, 0);

    Snapshot(7200, 3, "10", "0");  // a clone time of 0 is replaced before use
    silo->CalculateMoneyAndAstronaut();
    EXPECT_EQ(database->GetString(LocalData::AstronautFrequency), "10000");
    EXPECT_TRUE(std::isfinite(silo->gatheredAstronaut));
}

TEST_F(OfflineEarningsTest, AClaimPaysOnceTimesItsMultiplierAndTheGemClaimChargesFirst) {
    const struct {
        double gems;
        int multiplier;  // 0: the gem claim, refused
    } table[] = {{0, 1}, {74, 0}, {75, 3}};
    for (const auto& row : table) {
        wallet->diamondNum = row.gems;
        Snapshot(1000, 2);
        silo->CalculateMoneyAndAstronaut();
        const double money = wallet->moneyNum;
        if (row.multiplier == 1) {
            silo->CreateSavedAstronautAndAddSavedMoney(1);
        } else {
            EXPECT_EQ(silo->ClaimTripleForGems(), row.multiplier == 3);
        }
        engine.RunFor(3);  // the money flies to its counter
        EXPECT_NEAR(wallet->moneyNum - money, 10000.0 * row.multiplier, 3 * wallet->moneyPerSec + 1) << row.gems;
        EXPECT_EQ(wallet->diamondNum, row.multiplier == 3 ? 0 : row.gems);
        if (row.multiplier == 0) continue;  // refused: the popup stays, the claim waits
        // A second claim (a late ad reward) finds nothing.
        const double after = wallet->moneyNum;
        silo->CreateSavedAstronautAndAddSavedMoney(2);
        engine.RunFor(3);
        EXPECT_NEAR(wallet->moneyNum, after, 3 * wallet->moneyPerSec + 1);
    }
    EXPECT_EQ(database->GetInt(LocalData::SolarCounter), 2);
}

TEST_F(OfflineEarningsTest, AClaimAddsSciencePointsAndAMineralValueOfOneAddsNone) {
    auto* prestige = Ondara::PrestigeManager::Instance;
    auto& planet = scene.planets->planets[static_cast<std::size_t>(scene.story->mapIndex)];
    const struct {
        double mineral;
        double expected;  // with income 10^10: the time away over |ln m|^1.6, or |ln m|^1.6 alone below 1
    } table[] = {{std::exp(1.0), 1000}, {std::exp(-1.0), 1}, {1, 0}};
    for (const auto& row : table) {
        planet.mineralValue = row.mineral;
        Snapshot(1000, 2);
        silo->CalculateMoneyAndAstronaut();
        prestige->prestigeGathered = 0;
        wallet->moneyPerSec = 1e10;
        silo->CreateSavedAstronautAndAddSavedMoney(1);
        EXPECT_NEAR(prestige->prestigeGathered, row.expected, 1e-6) << row.mineral;
    }
}

TEST_F(OfflineEarningsTest, APanelCostsItsPriceAndTheEighthIsTheLast) {
    silo->siloBuildingCosts = {100, 200, 300, 400, 500, 600, 700};
    wallet->moneyNum = 10000;
    for (int built = 1; built < 8; ++built) silo->BuildSolarPanel();
    EXPECT_EQ(silo->siloLevel, 8);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 10000 - 2800);
    silo->BuildSolarPanel();
    EXPECT_EQ(silo->siloLevel, 8);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 10000 - 2800);
    EXPECT_EQ(database->GetInt(LocalData::SiloLevel), 8);
    EXPECT_EQ(EventCount("Silo_Bought"), 7);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Seconds from the stored snapshot time to now; -1 without one.
double SnapshotAge(Engine::PreferencesStore& prefs) {
    Engine::DateTime then;
    if (!Engine::Text::TryParseBinaryDate(prefs.GetString("silotime").value_or(""), then)) return -1;
    return (Engine::Clock::UtcNow() - then).TotalSeconds();
}

// The save cycle copies as it does in the game, past its 3 s start.
void RunTheSaveCycle(TestEngine& engine) {
    Ondara::SaveManagerScript::SetSessionCheck([] { return true; });
    engine.RunFor(2);
}

// A return to the foreground after more than 5 minutes in the background.
TEST_F(OfflineEarningsTest, AReturnFromTheBackgroundOffersItsTimeAwayOnceAndAShortOrBackwardOneNothing) {
    // No tutorial in this scene: it counts as finished.
    auto panelOpen = [] { return Ondara::GameSceneManager::Instance->CheckSceneOpen("welcome back"); };
    // Its resume copy comes before the solar panels measure the time away.
    RunTheSaveCycle(engine);
    database->Set(LocalData::MoneyPerSecond, "10");
    database->Set(LocalData::AstronautFrequency, "10");
    silo->itemsGathered = true;

    const struct {
        double awaySeconds;
        bool offered;
    } table[] = {{200, false}, {1200, true},
                 // -3600: the clock set back; until it passes the latest moment
                 // seen again, no time away counts.
                 {-3600, false}, {1200, false}, {3600, true}};
    for (const auto& row : table) {
        engine.runtime().SendApplicationPause(true);
        engine.runtime().SendApplicationFocus(false);
        // The pause took the snapshot; its income as if the colony earned 10 a second.
        database->Set(LocalData::MoneyPerSecond, "10");
        engine.clock().Advance(Engine::TimeSpan::FromSeconds(row.awaySeconds));
        engine.runtime().SendApplicationPause(false);
        engine.runtime().SendApplicationFocus(true);
        EXPECT_EQ(database->GetString(LocalData::PauseTime), "") << "the pause is used up on return";
        engine.RunFor(0.6);
        EXPECT_EQ(panelOpen(), row.offered) << row.awaySeconds;
        if (row.offered) {
            EXPECT_NEAR(silo->gatheredMoney, 10 * 1200, 10 * 5) << "the time since the latest moment seen";
            silo->CreateSavedAstronautAndAddSavedMoney(1);
            engine.RunFor(3);
        }
        // A focus change without a pause finds no time away to pay again.
        engine.runtime().SendApplicationFocus(false);
        engine.runtime().SendApplicationFocus(true);
        engine.RunFor(0.6);
        EXPECT_FALSE(panelOpen()) << row.awaySeconds;
    }
}

TEST_F(OfflineEarningsTest, AClockSetBackAndForwardAgainPaysOnlyTheRealTimeAwayOnce) {
    auto snapshotIncome = [&] {
        database->Set(LocalData::MoneyPerSecond, "10");
        database->Set(LocalData::AstronautFrequency, "10");
        database->Set(LocalData::SiloLevel, 3);
    };
    silo->SiloSaveValues();
    for (int cycle = 0; cycle < 3; ++cycle) {
        engine.clock().Advance(Engine::TimeSpan::FromSeconds(-86400));  // back a day, and play
        silo->SiloSaveValues();
        engine.clock().SetUtcNow(engine.clock().UtcNow().AddSeconds(86400));  // forward again
        snapshotIncome();
        silo->CalculateMoneyAndAstronaut();
        EXPECT_EQ(silo->totalSecUnchanged, 0) << cycle;
        EXPECT_EQ(silo->gatheredMoney, 0) << cycle;
    }
    engine.clock().Advance(Engine::TimeSpan::FromSeconds(1200));
    snapshotIncome();
    silo->CalculateMoneyAndAstronaut();
    EXPECT_DOUBLE_EQ(silo->gatheredMoney, 10 * 1200);
}

// The clock set back a day, two hours of play (saved as the periodic copy
// saves), the clock set right again: the play is no time away. A real day
// away then pays the cap, once.
TEST_F(OfflineEarningsTest, ClockCyclesWithPlayPayNothingAndARealDayAwayPaysTheCapOnce) {
    auto calculate = [&] {
        database->Set(LocalData::MoneyPerSecond, "10");
        database->Set(LocalData::AstronautFrequency, "10");
        database->Set(LocalData::SiloLevel, 3);
        silo->itemsGathered = false;
        silo->CalculateMoneyAndAstronaut();
    };
    silo->SiloSaveValues();
    Engine::DateTime real = Engine::Clock::UtcNow();
    for (int cycle = 0; cycle < 3; ++cycle) {
        engine.clock().SetUtcNow(real.AddSeconds(-86400));
        for (int quarter = 0; quarter < 8; ++quarter) {
            engine.clock().Advance(Engine::TimeSpan::FromSeconds(900));
            real = real.AddSeconds(900);
            silo->SiloSaveValues();
        }
        engine.clock().SetUtcNow(real);
        calculate();
        EXPECT_EQ(silo->totalSecUnchanged, 0) << cycle;
        EXPECT_EQ(silo->gatheredMoney, 0) << cycle;
    }

    engine.clock().Advance(Engine::TimeSpan::FromSeconds(86400));
    calculate();
    EXPECT_DOUBLE_EQ(silo->gatheredMoney, 10 * 5400) << "three panels hold 5400 s";
    silo->CreateSavedAstronautAndAddSavedMoney(1);
    calculate();
    EXPECT_EQ(silo->gatheredMoney, 0) << "paid once";
}

// A game killed right after a claim (before the next periodic copy) finds
// the claim stored whole: the money paid, the astronauts in their colonies
// and the snapshot time of the claim, so nothing is offered again.
TEST_F(OfflineEarningsTest, AClaimIsStoredWholeAtOnce) {
    RunTheSaveCycle(engine);
    engine.clock().Advance(Engine::TimeSpan::FromSeconds(20));  // the last copy is recent: a throttled one would wait
    Ondara::SaveManagerScript::Instance->SetSceneToSave();
    for (int multiplier : {1, 3}) {
        SCOPED_TRACE(multiplier);
        wallet->diamondNum = 100;
        Snapshot(1000, 2);
        silo->CalculateMoneyAndAstronaut();
        const double money = wallet->moneyNum;
        if (multiplier == 1) {
            silo->CreateSavedAstronautAndAddSavedMoney(1);
        } else {
            ASSERT_TRUE(silo->ClaimTripleForGems());
        }
        // No frame has run: what the store holds now is what a restart finds.
        auto& prefs = engine.preferences();
        double storedMoney = 0;
        ASSERT_TRUE(Engine::Text::TryParseInvariantDouble(prefs.GetString("money").value_or(""), storedMoney));
        EXPECT_DOUBLE_EQ(storedMoney, money + 10000.0 * multiplier);
        EXPECT_EQ(prefs.GetInt("colony0pop").value_or(0), static_cast<int>(colonies->GetColony(0).colonyPopulation));
        EXPECT_NEAR(SnapshotAge(prefs), 0, 1e-6);
        EXPECT_EQ(prefs.GetString("diamond"), std::optional<std::string>(multiplier == 3 ? "25" : "100"));
        silo->CalculateMoneyAndAstronaut();
        EXPECT_FALSE(silo->gatheredMoney > 0) << "a restart would offer it again";
        engine.RunFor(3);
    }
}

// An unclaimed offer is the player's: the copies leave its snapshot time, so
// a game killed with the popup open offers it again, and a return from the
// background while it waits adds its time to it.
TEST_F(OfflineEarningsTest, WhileAClaimWaitsTheSnapshotKeepsItsTime) {
    RunTheSaveCycle(engine);
    Snapshot(2000, 2);
    silo->CalculateMoneyAndAstronaut();
    silo->StartGather();
    ASSERT_TRUE(silo->HasPendingClaim());
    engine.RunFor(12);  // a periodic copy (the device clock stands still here)
    EXPECT_EQ(SnapshotAge(engine.preferences()), 2000);

    engine.runtime().SendApplicationPause(true);
    engine.runtime().SendApplicationFocus(false);
    engine.clock().Advance(Engine::TimeSpan::FromSeconds(600));
    engine.runtime().SendApplicationPause(false);
    engine.runtime().SendApplicationFocus(true);
    engine.RunFor(0.6);
    EXPECT_EQ(silo->totalSec, 2600);
    EXPECT_DOUBLE_EQ(silo->gatheredMoney, 26000);
    EXPECT_TRUE(Ondara::GameSceneManager::Instance->CheckSceneOpen("welcome back"));
    silo->CreateSavedAstronautAndAddSavedMoney(1);
    EXPECT_NEAR(SnapshotAge(engine.preferences()), 0, 1e-6);
}

}  // namespace
}  // namespace Testing
