/*
 * Checks how the gem collector takes in, stores and pays out gems, how its level rises, and when
 * its notices come. Tests put the saved values in the database first and then create the
 * collector, which is expected to start from them. Most then call its methods directly and compare
 * both its fields and the database. The last test lets engine time pass instead, since its notice
 * has to wait for the rail to be free.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneSingleton.h"
#include "Foundation/Notifications/NotifManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Foundation/Views/CloudSaveView.h"
#include "Interface/Hud/WarningNotif.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Storage::LocalData;

class UfoBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
    }

    // Both values must be stored before the component is added, or the collector would start
    // without them. The content goes in as text with six decimals, so 0.5 is stored as "0.500000",
    // while the level is stored as an integer.
    Ondara::UfoBank* MakeCollector(double gathered, int level) {
        database->Set(LocalData::GatheredGem, std::to_string(gathered));
        database->Set(LocalData::BankLevel, level);
        return Engine::GameObject::Create("UfoBank")->AddComponent<Ondara::UfoBank>();
    }

    TestEngine engine;
    Ondara::Storage::LocalDatabase* database = nullptr;
};

TEST_F(UfoBankTest, TheCollectorTakesNothingInTheFirstSecond) {
    Ondara::UfoBank* collector = MakeCollector(10, 0);
    collector->SavedGemPlus(50);
    EXPECT_EQ(collector->gatheredGem, 10);
    // Just past the first second, the same call that took nothing before now takes all 50, giving
    // 60 in the field and in the database.
    engine.RunFor(1.05);
    collector->SavedGemPlus(50);
    EXPECT_EQ(collector->gatheredGem, 60);
    EXPECT_DOUBLE_EQ(database->GetDouble(LocalData::GatheredGem), 60);
}

TEST_F(UfoBankTest, TheCollectorFillsUpToItsCapacityTwiceAsFastWithPremium) {
    Ondara::UfoBank* collector = MakeCollector(90, 0);
    auto* premium = Engine::GameObject::Create("Premium")->AddComponent<Ondara::GalaxyClubSubscriptionManager>();
    engine.RunFor(1.05);
    premium->IsGalaxyClubSubscribed = true;
    // Doubled to 6, this brings 90 to 96. The next call offers 25, doubled to 50, but only 4 fit
    // below the capacity of 100.
    collector->SavedGemPlus(3);
    EXPECT_EQ(collector->gatheredGem, 96);
    collector->SavedGemPlus(25);
    EXPECT_EQ(collector->gatheredGem, 100);
    // Over its capacity (a daily reward put more in) it takes nothing and keeps its content.
    collector->gatheredGem = 580;
    collector->SavedGemPlus(5);
    EXPECT_EQ(collector->gatheredGem, 580);
    // Only the field was set to 580, yet the stored value must match after a call that took no
    // gems.
    EXPECT_DOUBLE_EQ(database->GetDouble(LocalData::GatheredGem), 580);
}

TEST_F(UfoBankTest, ASavedLevelBeyondTheListIsHeldToItsLastLevel) {
    Ondara::UfoBank* collector = MakeCollector(0, 12);
    // The expected level comes from the list's own size, so the test holds while the list has at
    // most 13 levels. With more, the saved 12 would no longer lie past its end.
    EXPECT_EQ(collector->ufoBankLevel, static_cast<int>(collector->ufoBankList.size()) - 1);
}

TEST_F(UfoBankTest, APayoutEmptiesTheCollectorAndRaisesItsLevelUpToTheLast) {
    Ondara::UfoBank* collector = MakeCollector(0.5, 0);
    // Two levels make 1 the last index, so a single payout is enough to reach the top.
    collector->ufoBankList = {{100}, {200}};
    collector->PurchaseGatheredGem();
    EXPECT_EQ(collector->ufoBankLevel, 0) << "less than one gem pays nothing";
    // The unpaid 0.5 is still there, so this makes 580, well over the one gem a payout needs.
    collector->SavedGemPlusDailyReward(579.5);
    collector->PurchaseGatheredGem();
    EXPECT_EQ(collector->gatheredGem, 0);
    EXPECT_EQ(collector->ufoBankLevel, 1);
    collector->gatheredGem = 10;
    // This payout and the level reward after it would each go past the last level, and both must
    // leave it at 1.
    collector->PurchaseGatheredGem();
    collector->LevelPlusDailyReward();
    EXPECT_EQ(collector->ufoBankLevel, 1) << "held at the last level";
    EXPECT_EQ(database->GetInt(LocalData::BankLevel), 1);
    EXPECT_EQ(database->GetDouble(LocalData::GatheredGem), 0);
}

TEST_F(UfoBankTest, TheReminderComesTwoLocalDaysAfterTheLastOne) {
    // The stored value is a date at midnight, not the moment of the check. A first start on Monday
    // at 18:00 stores Monday 00:00, so Wednesday at 00:30 already counts as two days, though only
    // 30.5 hours have passed. A clock set back keeps the later date, and text that isn't a date is
    // replaced by the current day.
    struct Case {
        const char* stored;
        Engine::DateTime now;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"", Engine::DateTime(2026, 12, 14, 18, 0, 0), "12/14/2026 00:00:00"},                      // first start: Monday
        {"12/14/2026 00:00:00", Engine::DateTime(2026, 12, 15, 23, 0, 0), "12/14/2026 00:00:00"},  // Tuesday: nothing
        {"12/14/2026 00:00:00", Engine::DateTime(2026, 12, 16, 0, 30, 0), "12/16/2026 00:00:00"},  // Wednesday
        {"12/14/2026 00:00:00", Engine::DateTime(2026, 12, 10, 9, 0, 0), "12/14/2026 00:00:00"},   // clock set back
        {"not a date", Engine::DateTime(2026, 12, 15, 9, 0, 0), "12/15/2026 00:00:00"},
    };
    Ondara::UfoBank* collector = MakeCollector(0, 0);
    for (const Case& c : cases) {
        // One collector serves all rows, so the stored date and the clock are both set before each
        // check and no row depends on the last.
        database->Set(LocalData::LastPurchaseCheckTime, std::string(c.stored));
        engine.clock().SetUtcNow(c.now);
        collector->CheckPurchaseAnything();
        EXPECT_EQ(database->GetString(LocalData::LastPurchaseCheckTime), c.storedAfter) << c.stored;
    }
}

struct HeldCloudSave : Engine::SceneSingleton<HeldCloudSave, Ondara::CloudSaveView> {
    // Starts true so that the hold is in force before any frame runs. The test clears it when the
    // choice counts as made.
    bool waiting = true;
    bool ShouldWaitForCloudSave() const override { return waiting; }
};

// A notice raised while a cloud-save choice holds the rail comes once the
// choice is made, for the full collector and for the two-day reminder alike.
TEST_F(UfoBankTest, ANoticeRaisedWhileTheRailIsHeldComesOnceItIsFree) {
    for (const bool full : {true, false}) {
        auto* rail = Engine::GameObject::Create("NotifManager")->AddComponent<Ondara::NotifManager>();
        rail->notificationList = Ondara::NotifManager::DefaultNotifications();
        Engine::GameObject::Create("WarningNotif")->AddComponent<Ondara::WarningNotif>();
        auto* cloudSave = Engine::GameObject::Create("CloudSave")->AddComponent<HeldCloudSave>();
        database->Set(LocalData::LastPurchaseCheckTime, full ? "" : "12/14/2026 00:00:00");
        engine.clock().SetUtcNow(Engine::DateTime(2026, 12, 18, 12, 0, 0));
        // Each pass has one reason for the notice. The first has a huge content and no earlier
        // reminder date; the second has an empty collector and a date four days back, past the
        // two-day limit.
        Ondara::UfoBank* collector = MakeCollector(full ? 1e9 : 0, 0);
        engine.RunFor(1);
        EXPECT_FALSE(rail->NotifChecker("gemcollectorwarning")) << full;
        cloudSave->waiting = false;
        engine.RunFor(0.1);
        EXPECT_TRUE(rail->NotifChecker("gemcollectorwarning")) << full;
        // The next pass creates the same objects again, so these must go first or there would be
        // two of each. The list type is written out because the three pointers have different
        // types and a plain braced list could not be deduced.
        for (Engine::Behaviour* made : std::initializer_list<Engine::Behaviour*>{rail, cloudSave, collector}) {
            Engine::Destroy(made->gameObject());
        }
        Engine::Destroy(Ondara::WarningNotif::Instance->gameObject());
        engine.Step();
    }
}

}  // namespace
}  // namespace Testing
