/*
 * Drives the wallet component in a simulated scene and compares its balances in memory with their
 * stored copies, the currency reports and the computed colony value. A typical test seeds the
 * database, builds the scene, changes the wallet and then reads moneyNum, diamondNum or
 * StoredDouble. Seeds have to come before the build, because the balances are read when the wallet
 * is created. Several tests also run the engine or send focus and quit events, since part of the
 * saving happens there and not in the call that changes the balance.
 */
#include <cmath>
#include <ios>
#include <limits>
#include <ostream>

#include "Economy/EconomyFixture.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Interface/Hud/DeployAstronautButton.h"

namespace Testing {
namespace {

using Ondara::Analytics::ResourceSource;

// Adds nothing to the fixture; it names the suite and serves as base for the parameterised one
// below.
class WalletTest : public EconomyTest {};

TEST_F(WalletTest, BalancesAreLoadedWhenTheWalletIsCreated) {
    database->Set(LocalData::Money, std::string("1234.5"));
    database->Set(LocalData::Diamond, std::string("42"));
    BuildScene();
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 1234.5);
    EXPECT_DOUBLE_EQ(wallet->diamondNum, 42);
    // A gem credit before the first frame adds to the saved balance instead of replacing it.
    wallet->AddGem(5);
    // 42 loaded + 5 = 47; a wallet that had not loaded yet would have stored 5.
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 47);
}

TEST_F(WalletTest, MoneyBeforeTheBalanceIsLoadedIsIgnored) {
    database->Set(LocalData::Money, std::string("10"));
    Engine::GameObject* holder = Engine::GameObject::Create("Wallet");
    // Deactivating the object before the component is added keeps the wallet from loading its
    // balance, which gives the early state this test needs.
    holder->SetActive(false);
    auto* early = holder->AddComponent<Ondara::AnimalCreator>();
    early->AddMoney(99, true);
    EXPECT_EQ(early->moneyNum, 0);
    // The save flag above was true, so an accepted credit would have overwritten the stored 10.
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Money), 10);
    holder->SetActive(true);
    // Activation loads at once, without a frame. The result is 10 and not 109, so the early 99 is
    // dropped, not kept for later.
    EXPECT_DOUBLE_EQ(early->moneyNum, 10);
}

// One withdrawal from a balance of 100. If accepted, balanceAfter is 100 minus amount; if refused,
// it stays 100.
struct RemoveCase {
    double amount;
    bool accepted;
    double balanceAfter;
};

// GoogleTest finds this through the namespace of RemoveCase, so it has to stay beside the struct;
// without it a failing case is printed as raw bytes.
void PrintTo(const RemoveCase& c, std::ostream* out) {
    *out << "remove " << c.amount << " of 100 " << (c.accepted ? "accepted" : "refused") << ", leaves "
        << c.balanceAfter;
}

// Takes WithParamInterface and not TestWithParam, because WalletTest already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class RemoveMoneyTest : public WalletTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveMoneyTest, RefusesAmountsAboveTheBalanceOrBelowZero) {
    BuildScene();
    // SetMoney neither reports nor stores, so the counts and the missing key below depend on
    // RemoveMoney alone.
    wallet->SetMoney(100);
    const RemoveCase& c = GetParam();
    EXPECT_EQ(wallet->RemoveMoney(c.amount, ResourceSource("colony", "2")), c.accepted);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, c.balanceAfter);
    const auto reports = CurrencyReports();
    // An ASSERT, because the lines below index reports[0].
    ASSERT_EQ(reports.size(), c.accepted ? 1u : 0u);
    if (c.accepted) {
        EXPECT_EQ(reports[0].name, "spend_virtual_currency");
        EXPECT_EQ(reports[0].currency, "Money");
        EXPECT_DOUBLE_EQ(reports[0].value, c.amount);
        EXPECT_EQ(reports[0].item, "colony 2");
    }
    // Removing money never writes the balance; the periodic copy does.
    EXPECT_FALSE(database->HasData(LocalData::Money));
}

// 100 takes the whole balance and 101 is just above it. NaN has its own case because comparisons
// such as NaN > 100 and NaN < 0 are both false, so a check built only from those would accept it
// and turn the balance into NaN.
INSTANTIATE_TEST_SUITE_P(Amounts, RemoveMoneyTest,
                         ::testing::Values(RemoveCase{100, true, 0}, RemoveCase{40, true, 60}, RemoveCase{101, false, 100},
                                           RemoveCase{-5, false, 100},
                                           RemoveCase{std::numeric_limits<double>::quiet_NaN(), false, 100}));

TEST_F(WalletTest, AddMoneySavesOnlyWhenAskedAndReportsOnlyWithASource) {
    BuildScene();
    // Cleared so that the 25 below is exactly what this one call adds.
    scene.stats->lifetimeEarnings = 0;
    wallet->AddMoney(25, false);
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 25);
    EXPECT_DOUBLE_EQ(scene.stats->lifetimeEarnings, 25);
    EXPECT_FALSE(database->HasData(LocalData::Money));
    EXPECT_TRUE(CurrencyReports().empty());

    wallet->AddMoney(10, true, ResourceSource("daily_reward", "3"));
    // The save writes the whole balance, 25 + 10 = 35, including the part that was not saved
    // earlier.
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Money), 35);
    const auto reports = CurrencyReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "earn_virtual_currency");
    EXPECT_EQ(reports[0].item, "daily_reward 3");
    EXPECT_EQ(analytics.progression->calls.back(), "resource Source Money 10 daily_reward 3");
}

TEST_F(WalletTest, GemsAreWrittenOnEveryChangeButNotBySetGem) {
    database->Set(LocalData::Diamond, std::string("20"));
    BuildScene();
    wallet->AddGem(5, ResourceSource("meteor", "1"));
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 25);
    // Counts gems earned, so the 20 loaded from the database are not in it.
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::LifeTimeGemEarnings), 5);
    // Taking exactly the whole balance is allowed: 20 + 5 - 25 = 0.
    EXPECT_TRUE(wallet->RemoveGem(25, ResourceSource("boost", "x2")));
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 0);
    EXPECT_FALSE(wallet->RemoveGem(1));
    EXPECT_FALSE(wallet->RemoveGem(-1));
    EXPECT_EQ(wallet->diamondNum, 0);
    const auto reports = CurrencyReports();
    // One report for the credit and one for the accepted removal, in call order.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].currency, "Gem");
    EXPECT_EQ(reports[1].name, "spend_virtual_currency");

    // SetGem changes memory only, so the stored value stays at 0.
    wallet->SetGem(500);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 0);
}

TEST_F(WalletTest, ThePeriodicGemSaveWaitsForTheFirstTenSeconds) {
    BuildScene();
    wallet->SetGem(500);
    engine.RunFor(9.5);
    // Passes if the key is missing or holds another value; the only thing ruled out is that the
    // 500 is already stored.
    EXPECT_FALSE(database->HasData(LocalData::Diamond) && StoredDouble(LocalData::Diamond) == 500);
    // 9.5 + 0.6 = 10.1 seconds, just past the limit.
    engine.RunFor(0.6);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 500);
    // Below one gem nothing is saved.
    wallet->SetGem(0.5);
    engine.Step();
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 500);
}

TEST_F(WalletTest, ColonyValueFollowsIncomeRoomAndPlanet) {
    BuildScene();
    // Slot 0 holds the first colony type, room 10.
    wallet->moneyPerSec = 2;
    wallet->astronautNum = 4;
    wallet->astroMultiplier = 2;
    // 108000 from income plus 10 × 0.5 × 6000 = 30000 from the room gives 138000; divided by the
    // astroMultiplier of 2 that is 69000.
    EXPECT_DOUBLE_EQ(wallet->FarmValue(), (2 * 54000 + 10 * (2.0 / 4) * 6000) / 2);
    wallet->increaseTransitionForMoon = 3;
    scene.story->mapIndex = 1;  // the key "map" still says planet 0
    // The second planet brings a factor of 1.5 and the transition a factor of 3: 69000 × 1.5 × 3 =
    // 310500. As the stored key still names planet 0, the 1.5 has to come from mapIndex in memory.
    EXPECT_DOUBLE_EQ(wallet->FarmValue(), 3 * ((2 * 54000 + 10 * 0.5 * 6000) / 2 * 1.5));
}

TEST_F(WalletTest, ColonyValueIsTheSameToTheLastBitOnEveryProcessor) {
    BuildScene();
    // At these inputs a fused multiply-add (one rounding for a × b + c) changes
    // the last bit, so this fails where the compiler fuses them, as it may on arm64.
    wallet->moneyPerSec = 12.34;
    wallet->astronautNum = 7;
    wallet->astroMultiplier = 2;
    // (12.34 × 54000 + 10 × (12.34 / 7) × 6000) / 2, every step rounded on its own.
    const double value = wallet->FarmValue();
    // Compared with EXPECT_EQ, because EXPECT_DOUBLE_EQ tolerates a few units in the last place
    // and would hide the difference. The value is about 386065.71 and is printed in hex so that a
    // changed last bit is visible.
    EXPECT_EQ(value, 0x1.79046db6db6dcp+18) << std::hexfloat << value;
}

TEST_F(WalletTest, ColonyValueIsZeroWithoutAstronautsOrAtOne) {
    BuildScene();
    wallet->moneyPerSec = 0;
    wallet->astronautNum = 0;
    // Income per astronaut would be 0 / 0 here, which is NaN; the result has to be a plain 0.
    EXPECT_EQ(wallet->FarmValue(), 0);
    wallet->moneyPerSec = 1;
    wallet->astronautNum = 10;
    wallet->increaseTransitionForMoon = 1.0 / 60000;  // (54000 + 10 × 0.1 × 6000) × t = 1
    // A computed value of 1 is returned as 0, while the 2 computed below passes through.
    EXPECT_EQ(wallet->FarmValue(), 0);
    wallet->increaseTransitionForMoon = 2.0 / 60000;
    EXPECT_GT(wallet->FarmValue(), 1);
}

TEST_F(WalletTest, HalfOfTheThirdPlanetIsReportedOncePerGame) {
    BuildScene();
    const double half = scene.planets->planets[2].requiredColonyValue * 0.5;
    wallet->astronautNum = 10;
    // Income × 54000 alone already reaches half of the requirement.
    wallet->moneyPerSec = half / 54000;  // the room adds a little on top
    // Called for its side effect: computing the value also sends the event. The second call must
    // not send it again.
    wallet->FarmValue();
    wallet->FarmValue();
    EXPECT_EQ(EventCount("2half_Planet_Passed"), 1);
    EXPECT_EQ(database->GetInt(LocalData::TwoHalfPlanetPassed), 1);
}

TEST_F(WalletTest, MultiplyMoneyPaysAMultipleOfTheColonyValueAndSaves) {
    BuildScene();
    wallet->moneyPerSec = 1;
    wallet->astronautNum = 10;
    // Read before the payment: 54000 + 10 × 0.1 × 6000 = 60000, so the call below pays 120000.
    const double value = wallet->FarmValue();
    wallet->MultiplyMoney(2, ResourceSource("daily_reward", "1"));
    EXPECT_DOUBLE_EQ(wallet->moneyNum, 2 * value);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Money), 2 * value);
}

TEST_F(WalletTest, QuitAndFocusWriteTheBalancesAndReleaseTheDeployButton) {
    BuildScene();
    engine.Step();
    auto* button = Engine::GameObject::Create("Deploy")->AddComponent<Ondara::DeployAstronautButton>();
    // Set by hand, so that the false after the focus loss is a real change.
    button->creatorButtonPerm = true;
    wallet->SetMoney(70);
    wallet->mineralAsKg = 3.5;
    engine.runtime().SendApplicationFocus(false);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Money), 70);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::MineralKg), 3.5);
    EXPECT_FALSE(button->creatorButtonPerm);

    // New amounts, so that what quitting writes can be told from what the focus loss wrote.
    wallet->SetGem(9);
    wallet->SetMoney(80);
    engine.runtime().SendApplicationQuit();
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Money), 80);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 9);
}

TEST_F(WalletTest, TheFirstGemRewardPaysOnceAndLaterPointsAtTheTurret) {
    BuildAndStart();
    wallet->GetFirstGemReward();
    // The reward is marked as taken in memory and in the database at once, while the gems
    // themselves arrive later.
    EXPECT_EQ(scene.story->gemRewardSitu, 1);
    EXPECT_EQ(database->GetInt(LocalData::GemRewardSitu), 1);
    ASSERT_EQ(CurrencyReports().size(), 1u);
    EXPECT_EQ(CurrencyReports()[0].item, "first_time_gem_reward first_time_gem_reward");
    // 14.9 and then 0.2 seconds bracket the notice, which is due 15 seconds after the reward.
    engine.RunFor(14.9);
    EXPECT_DOUBLE_EQ(wallet->diamondNum, 25);  // flown in meanwhile
    EXPECT_FALSE(RailItem("turretnotif"));
    engine.RunFor(0.2);
    EXPECT_TRUE(RailItem("turretnotif"));
}

TEST_F(WalletTest, TheTurretNoticeIsSkippedOnceTheTurretIsBought) {
    BuildAndStart();
    database->Set(LocalData::TurretIap, 1);
    wallet->GetFirstGemReward();
    // Runs past the 15 seconds after which the notice would otherwise appear.
    engine.RunFor(16);
    EXPECT_FALSE(RailItem("turretnotif"));
}

TEST_F(WalletTest, APlanetChangeKeepsGemsAndEpicLevelsAndWipesThePlanetsKeys) {
    BuildAndStart();
    // Stores a value of each kind first, so that the checks at the end can tell keys that were
    // wiped from keys that never existed.
    wallet->AddMoney(5000, true);
    wallet->AddGem(30);
    colonies->UpgradeTheColonyHouse(1, 2);
    database->Set(Ondara::GameColoniesManager::LevelKey(1), 2);
    database->Set(research->tierList[0].tierSpec[0]->StoredKey, 3);
    database->Set(epic->tierList[2].tierSpec[0]->StoredKey, 4);
    fleet->SaveTransportationData();

    // While the change is under way the planet's keys are no longer written, the gems still are.
    auto* save = Engine::GameObject::Create("SaveManagerScript")->AddComponent<Ondara::SaveManagerScript>();
    save->IsPlanetChanging = true;
    // 1 and 31 differ from the stored 5000 and 30, so the quit below shows which of the two
    // balances is still written.
    wallet->SetMoney(1);
    wallet->SetGem(31);
    engine.runtime().SendApplicationQuit();
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Money), 5000);
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 31);

    database->DeleteTemporary();
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::Diamond), 31);
    // Stays at 30, because the 31st gem was set and not earned.
    EXPECT_DOUBLE_EQ(StoredDouble(LocalData::LifeTimeGemEarnings), 30);
    EXPECT_EQ(database->GetInt(epic->tierList[2].tierSpec[0]->StoredKey), 4);
    EXPECT_FALSE(database->HasData(LocalData::Money));
    EXPECT_FALSE(database->HasData(Ondara::GameColoniesManager::LevelKey(1)));
    EXPECT_FALSE(database->HasData(research->tierList[0].tierSpec[0]->StoredKey));
    EXPECT_FALSE(database->HasData(LocalData::VehicleSize));
    EXPECT_FALSE(database->HasData(fleet->vehicleStoredKeys[0]));
}

}  // namespace
}  // namespace Testing
