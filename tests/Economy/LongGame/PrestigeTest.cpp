/*
 * Checks how prestige points grow, are banked by a trip and raise a badge. The two pure
 * calculations are tested with plain numbers. The other tests work on a started scene: they set
 * the gathered and banked points directly, then press the trip button or step the engine. Results
 * are read from the manager and from the store, because a later manager starts from the stored
 * values.
 */
#include <cmath>

#include "Economy/EconomyFixture.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Text/DateText.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Testing {
namespace {

using Ondara::PrestigeManager;

// Halves go to the even neighbour: 1 + 1.5 = 2.5 banks 2, while 2 + 1.5 = 3.5 banks 4.
TEST(PrestigeFiguresTest, ATripBanksTheSumRoundedToEven) {
    const struct {
        double banked, gathered, expected;
    } table[] = {{1, 1.5, 2}, {2, 1.5, 4}, {0, 1.0001, 1}, {3, 0.4, 3}};
    for (const auto& row : table) EXPECT_EQ(PrestigeManager::BankedAfterTrip(row.banked, row.gathered), row.expected) << row.banked << " + " << row.gathered;
}

TEST(PrestigeFiguresTest, TheGainFollowsTheMineralValueAndNeverTurnsInfinite) {
    // An income of 10^11 a second at one frame a second makes the income term equal to 1.
    const double e = std::exp(1.0);
    EXPECT_DOUBLE_EQ(PrestigeManager::GainPerFrame(1e11, e, 1, 1), 1);
    // The exponent is the float 1.4 widened to double, which differs from the double 1.4 by more
    // than this comparison allows.
    EXPECT_DOUBLE_EQ(PrestigeManager::GainPerFrame(1e11, 0.5, 1, 1), std::pow(0.5, static_cast<double>(1.4f)));
    EXPECT_DOUBLE_EQ(PrestigeManager::GainPerFrame(1e11, e, 1, 60), 1.0 / 60);
    // These values must give exactly 0: a single infinite or NaN gain would spoil the gathered sum
    // for every later frame.
    for (double mineral : {1.0, 0.0, -2.0}) EXPECT_EQ(PrestigeManager::GainPerFrame(1e11, mineral, 1, 1), 0) << mineral;
    EXPECT_EQ(PrestigeManager::GainPerFrame(0, e, 1, 1), 0);
    EXPECT_EQ(PrestigeManager::GainPerFrame(std::nan(""), e, 1, 1), 0);
}

class PrestigeTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildAndStart();
        prestige = PrestigeManager::Instance;
        ASSERT_NE(prestige, nullptr);
    }
    PrestigeManager* prestige = nullptr;
};

TEST_F(PrestigeTest, PassingTheLimitRaisesItFiveFoldAndRaisesTheBadge) {
    EXPECT_EQ(prestige->prestigeLimit, 500);
    EXPECT_EQ(database->GetString(LocalData::PrestigeLimit), "500");
    prestige->prestigeGathered = 501;
    engine.Step();
    EXPECT_EQ(prestige->prestigeLimit, 2500);
    EXPECT_TRUE(RailItem("prestigewarning"));
    // 501 is below the new limit of 2500, so a second frame must not raise it again.
    engine.Step();
    EXPECT_EQ(prestige->prestigeLimit, 2500);
    prestige->prestigeGathered = 2501;
    engine.Step();
    EXPECT_EQ(prestige->prestigeLimit, 12500);
    EXPECT_EQ(database->GetDouble(LocalData::PrestigeLimit), 12500);
}

TEST_F(PrestigeTest, ATripNeedsMoreThanOnePointBanksThemAndPaysTheDailyGemsOncePerDay) {
    prestige->prestigeGathered = 1;
    prestige->PrestigeButton();
    EXPECT_EQ(prestige->prestigeStable, 0);
    EXPECT_FALSE(Ondara::SaveManagerScript::Instance->IsPlanetChanging);

    const double gems = wallet->diamondNum;
    prestige->prestigeGathered = 1.5;
    prestige->prestigeStable = 1;
    prestige->PrestigeButton();
    EXPECT_EQ(prestige->prestigeStable, 2);
    EXPECT_EQ(prestige->prestigeGathered, 0);
    EXPECT_EQ(database->GetString(LocalData::PrestigeStable), "2");
    EXPECT_EQ(database->GetString(LocalData::PrestigeGathered), "0");
    EXPECT_TRUE(Ondara::SaveManagerScript::Instance->IsPlanetChanging);
    EXPECT_EQ(wallet->diamondNum, gems + 20);
    EXPECT_EQ(EventCount("Time_Machiene_Action"), 1);

    // Within 24 hours none; a clock set back never hands them out early; past a day again.
    const struct {
        double hoursForward;
        double gemsPaid;
    } days[] = {{23, 0}, {-30, 0}, {30 + 23 + 2, 20}};
    // The clock moves on from row to row. Counted from the first payment, the trips take place at
    // 23 h, -7 h and 48 h, so just the last is more than a day later.
    for (const auto& day : days) {
        engine.clock().Advance(Engine::TimeSpan::FromHours(day.hoursForward));
        const double before = wallet->diamondNum;
        prestige->prestigeGathered = 2;
        prestige->PrestigeButton();
        EXPECT_EQ(wallet->diamondNum, before + day.gemsPaid) << day.hoursForward;
    }
}

TEST_F(PrestigeTest, AStoredLimitOfZeroOrDamagedPointsReadAsTheirDefaults) {
    database->Set(LocalData::PrestigeLimit, "0");
    database->Set(LocalData::PrestigeGathered, "nan");
    prestige->gameObject()->SetActive(false);
    Engine::Destroy(prestige->gameObject());
    engine.Step();
    // The manager reads the store while it is being added, so the damaged values have to be
    // written before this line, and no frame is needed after it.
    auto* fresh = Engine::GameObject::Create("PrestigeManager")->AddComponent<PrestigeManager>();
    EXPECT_EQ(fresh->prestigeLimit, 500);
    EXPECT_EQ(fresh->prestigeGathered, 0);
    EXPECT_EQ(database->GetString(LocalData::PrestigeLimit), "500");
}

TEST_F(PrestigeTest, TheNoticeComesWhenATripWouldDoubleTheBankAndAtMostEvery240Seconds) {
    prestige->prestigeStable = 3;
    prestige->prestigeGathered = 2.5;
    engine.RunFor(150);
    ASSERT_FALSE(RailItem("prestigewarning"));
    // 3.2 points exceed the 3 in the bank, so a trip would more than double it; 2.5 would not.
    prestige->prestigeGathered = 3.2;
    engine.Step();
    engine.Step();
    EXPECT_TRUE(RailItem("prestigewarning"));
    EXPECT_TRUE(prestige->prestigeNotifShowed);
    engine.RunFor(230);
    EXPECT_TRUE(prestige->prestigeNotifShowed);
}

}  // namespace
}  // namespace Testing
