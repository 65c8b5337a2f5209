/*
 * Collects daily rewards under a controlled clock and checks when a collection is allowed, which
 * entry it pays and what is persisted. Most tests use a calendar whose entries pay different
 * amounts, so a wallet difference identifies the entry handed out. The manager holds the last
 * collected id and the collection date; tests either reach a state by collecting or write those
 * fields directly. The last test needs no scene and pours astronauts into hand-made colonies.
 */
#include <string>
#include <vector>

#include "DailyRewardsFixture.h"
#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Text/DateText.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Rewards/DailyRewardCell.h"
#include "LiveOps/Rewards/DailyRewardGrant.h"
#include "LiveOps/Rewards/UfoBank.h"

namespace Testing {
namespace {

using Ondara::Storage::LocalData;

// Reads the persisted id, not the manager's field. Ids count from 0 and -1 means nothing
// collected, so seven collections leave 6.
int StoredCount() { return Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::LastCollectedDailyRewardId); }

// Entry i pays i + 1 gems: entry 0 pays 1 and entry 39 pays 40.
std::vector<Ondara::Shop::DailyRewards::Data::DailyReward> Gems(int count) {
    std::vector<Ondara::Shop::DailyRewards::Data::DailyReward> rewards;
    for (int i = 0; i < count; ++i) rewards.push_back({Ondara::Shop::DailyRewards::Enum::DailyRewardType::GEM, std::to_string(i + 1)});
    return rewards;
}

TEST_F(DailyRewardsTest, AFreshCalendarHandsOutEntryZeroAtOnceAndThenWaitsAFullDay) {
    SetClock(At(18, 10));
    Start(Gems(40));
    EXPECT_TRUE(Ondara::Storage::LocalDatabase::Instance->HasData(LocalData::LastCollectedDailyRewardId));
    // The -1 is written out at start, so the key exists before anything is collected.
    EXPECT_EQ(StoredCount(), -1);
    EXPECT_TRUE(Calendar().CanCollectDailyReward());
    const double gems = Wallet().diamondNum;
    ASSERT_TRUE(Calendar().Collect(DailyRewardsManager::SHOP));
    EXPECT_DOUBLE_EQ(Wallet().diamondNum - gems, 1) << "entry 0";
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_FALSE(Calendar().Collect(DailyRewardsManager::SHOP)) << "twice in a row";

    struct Case {
        Engine::DateTime now;
        bool collectable;
    };
    // These cases only ask and collect nothing, so each is measured from the collection on the
    // 18th at 10:00:00. Exactly 24 hours later is still refused; one second more is accepted.
    for (const Case& c : {Case{At(19, 0), false}, Case{At(19, 9, 59, 59), false}, Case{At(19, 10), false},
                          Case{At(19, 10, 0, 1), true}, Case{At(25, 3), true}}) {
        SetClock(c.now);
        EXPECT_EQ(Calendar().CanCollectDailyReward(), c.collectable) << Engine::Text::FormatInvariantDate(c.now);
    }
    // One hour short of the 19th at 10:00:00, hence 3600 seconds.
    SetClock(At(19, 9));
    EXPECT_EQ(Calendar().GetRemainingTimeToCollect().TotalSeconds(), 3600);
}

TEST_F(DailyRewardsTest, TheClockSetBackAndForthCollectsOnceInARealDay) {
    SetClock(At(18, 12));
    Start(Gems(40));
    ASSERT_TRUE(Calendar().Collect(DailyRewardsManager::NOTIFY));
    SetClock(At(19, 12, 0, 1));  // a day forward
    ASSERT_TRUE(Calendar().Collect(DailyRewardsManager::NOTIFY));
    // The second collection was on the 19th at 12:00:01, so even the latest of these times, the
    // 20th at 12:00:00, is one second short of a full day.
    for (const Engine::DateTime now : {At(18, 13), At(17, 12), At(19, 12, 30), At(20, 12)}) {
        SetClock(now);  // back to the real day, before it, forward again
        EXPECT_FALSE(Calendar().Collect(DailyRewardsManager::NOTIFY)) << Engine::Text::FormatInvariantDate(now);
    }
    EXPECT_EQ(StoredCount(), 1);
}

TEST_F(DailyRewardsTest, SevenDaysCollectSevenRewardsEachOnce) {
    SetClock(At(1, 8));
    Start(Gems(40));
    const double gems = Wallet().diamondNum;
    int collected = 0;
    for (int day = 0; day < 7; ++day) {
        // The added second is needed because exactly 24 hours is not enough: 08:00:00 is followed
        // by 08:00:01, then 08:00:02.
        SetClock(At(1 + day, 8, 0, day));  // a second later each morning
        // Only the first tap of a day may count, so 21 taps yield 7 collections.
        for (int tap = 0; tap < 3; ++tap) collected += Calendar().Collect(DailyRewardsManager::SHOP) ? 1 : 0;
        engine.RunFor(2);
    }
    EXPECT_EQ(collected, 7);
    EXPECT_DOUBLE_EQ(Wallet().diamondNum - gems, 1 + 2 + 3 + 4 + 5 + 6 + 7) << "entries 0 to 6";
    EXPECT_EQ(StoredCount(), 6);
}

TEST_F(DailyRewardsTest, PagesShowWhatTheyHandOut) {
    SetClock(At(1, 8));
    Start(Gems(45));
    struct Case {
        int last;
        int month;
        int day;
        int entry;  // what the next collection hands out (value - 1)
        std::string collectableNumbers;
        std::string waitingNumbers;
    };
    // The next collection is last + 1, and a month has 30 days: last 29 leads to 30, which is
    // month 1, day 0. Entries wrap at the calendar's length, so after last 59 collection 60 pays
    // entry 60 - 45 = 15. While waiting, the numbers show the day already collected, one step
    // behind.
    const std::vector<Case> cases = {
        {-1, 0, 0, 0, "1/1", "0/30"}, {4, 0, 5, 5, "1/6", "1/5"}, {28, 0, 29, 29, "1/30", "1/29"},
        {29, 1, 0, 30, "2/1", "1/30"}, {30, 1, 1, 31, "2/2", "2/1"}, {59, 2, 0, 15, "3/1", "2/30"},
    };
    for (const Case& c : cases) {
        // Written directly, which reaches day 60 without collecting 59 times.
        Calendar().lastCollectedDailyRewardId = c.last;
        EXPECT_EQ(Calendar().GetMonthId(), c.month) << c.last;
        EXPECT_EQ(Calendar().GetDailyRewardToCollect(), c.day) << c.last;
        for (const bool collectable : {false, true}) {
            // The earliest date makes the entry collectable, and the current clock time makes it
            // wait. The loop ends on collectable, which the Collect call below relies on.
            Calendar().lastDailyRewardCollectDate = collectable ? Engine::DateTime::MinValue : At(1, 8);
            const auto numbers = Ondara::Shop::DailyRewards::DailyRewardCalendarNumbers();
            EXPECT_EQ(numbers.month + "/" + numbers.day, collectable ? c.collectableNumbers : c.waitingNumbers) << c.last;
        }
        const double gems = Wallet().diamondNum;
        ASSERT_TRUE(Calendar().Collect(DailyRewardsManager::SHOP)) << c.last;
        EXPECT_DOUBLE_EQ(Wallet().diamondNum - gems, c.entry + 1) << "collection " << c.last + 2;
    }
}

TEST_F(DailyRewardsTest, EachTypeGrantsItsReward) {
    SetClock(At(1, 8));
    // The comma is a decimal separator here: the reward is 1.5 times the farm value.
    Start({{Type::ASTROCOINS, "1,5"},
           {Type::SCIENCE_POINTS, "25"},
           {Type::PREMIUM, "3"},
           {Type::BOOST, "Stimpack"},
           {Type::GEM_COLLECTOR_LEVEL, "ignored"},
           {Type::GEM_COLLECTOR_INCREASE, "500"},
           {Type::ADVANCED_UPGRADE, "Astroclicker"},
           {Type::ADVANCED_UPGRADE, "No Such Research"}});
    auto* boosts = Ondara::Boosts::BoostManager::Instance;
    auto& stimpack = boosts->GetBoostByName("Stimpack");
    // Matches the boost by address and answers 0 when none is owned, so the first one granted also
    // shows as a rise of one.
    const auto owned = [&] {
        for (const auto& [boost, count] : boosts->OwnedBoosts) {
            if (boost == &stimpack) return count;
        }
        return 0;
    };
    const auto astroclicker = [] {
        for (const auto& tier : Ondara::EpicResearchManager::Instance->tierList) {
            for (const auto& item : tier.tierSpec) {
                if (item->eResearchName == "Astroclicker") return item->currentResearchNum;
            }
        }
        // A missing research gives -1 both times, which fails the check for a rise of one.
        return -1;
    };
    auto* collector = Ondara::UfoBank::Instance;
    // Two levels leave room for the level reward to raise the collector by one.
    collector->ufoBankList = {{100}, {200}};
    collector->gatheredGem = 80;
    // All starting values are read before the first collection, and the scene is not run during
    // the loop, so the differences come from the rewards.
    const double money = Wallet().moneyNum;
    const double value = Wallet().FarmValue();
    const double points = Ondara::PrestigeManager::Instance->prestigeGathered;
    const int boostCount = owned();
    const int level = collector->ufoBankLevel;
    const int research = astroclicker();
    for (int day = 0; day < 8; ++day) {
        SetClock(At(1 + day, 9, 0, day));
        ASSERT_TRUE(Calendar().Collect(DailyRewardsManager::SHOP)) << "day " << day;
    }
    EXPECT_DOUBLE_EQ(Wallet().moneyNum - money, 1.5 * value);
    EXPECT_DOUBLE_EQ(Ondara::PrestigeManager::Instance->prestigeGathered - points, 25);
    auto* premium = Ondara::GalaxyClubSubscriptionManager::Instance;
    // Three days of premium.
    EXPECT_EQ((premium->tempPremiumEndDate - premium->tempPremiumStartDate).TotalHours(), 72);
    EXPECT_EQ(owned(), boostCount + 1);
    EXPECT_EQ(collector->ufoBankLevel, level + 1);
    // 80 held plus 500 granted.
    EXPECT_DOUBLE_EQ(collector->gatheredGem, 580) << "past the capacity, where the research level's 15 do not go";
    EXPECT_EQ(astroclicker(), research + 1);
    EXPECT_EQ(StoredCount(), 7) << "a research name that matches nothing still counts";
}

TEST_F(DailyRewardsTest, ARewardThatCannotBeGrantedIsRefusedAndStaysCollectable) {
    SetClock(At(1, 8));
    // In order: an unknown boost, text that is no number, a number too large for a double, and a
    // negative duration.
    Start({{Type::BOOST, "No Such Boost"}, {Type::GEM, "many"}, {Type::ASTRONAUTS, "1e999"}, {Type::PREMIUM, "-2"}});
    // Last ids -1 to 2 put entries 0 to 3 next in turn, since a refused entry would otherwise
    // block those after it.
    for (int last : {-1, 0, 1, 2}) {
        Calendar().lastCollectedDailyRewardId = last;
        EXPECT_FALSE(Calendar().Collect(DailyRewardsManager::SHOP)) << last;
        EXPECT_EQ(Calendar().lastCollectedDailyRewardId, last);
        EXPECT_TRUE(Calendar().CanCollectDailyReward());
    }
    // Only the field in memory was changed above, so an untouched stored id shows that no refusal
    // wrote anything.
    EXPECT_EQ(StoredCount(), -1);
    EXPECT_TRUE(Ondara::Storage::LocalDatabase::Instance->GetString(LocalData::LastDailyRewardCollectDate).empty());
}

TEST(DailyRewardAstronautsTest, AstronautsFillTheColoniesInSlotOrder) {
    using Colony = Ondara::GameColoniesManager::ColoniesInGameModel;
    struct Case {
        std::vector<double> onTheWay;
        std::vector<double> populations;
    };
    // Free room 30, 50 and 40 out of capacities 100 each; then 10 more on their way to the first.
    for (const Case& c : {Case{{0, 0, 0}, {100, 100, 80}}, Case{{10, 0, 0}, {90, 100, 90}}}) {
        std::vector<Colony> colonies(3);
        std::vector<Colony*> pointers;
        const double taken[] = {70, 50, 60};
        for (int i = 0; i < 3; ++i) {
            colonies[i].colonySpec = std::make_shared<Ondara::GameColoniesManager::ColonyHouseModel>();
            colonies[i].colonySpec->colonyCapacity = 100;
            colonies[i].colonyLevel = 1;
            colonies[i].colonyOnTheWayPopulation = c.onTheWay[i];
            colonies[i].colonyPopulation = taken[i];
            // The vector keeps its size after this, so the pointers stay valid.
            pointers.push_back(&colonies[i]);
        }
        // In the first case 30 and 50 fill two colonies and the remaining 20 bring the third to
        // 80. In the second, the 10 on their way leave room for 20 in the first, which stops at
        // 90; after 50 more, 30 remain and the third reaches 90.
        Ondara::Shop::DailyRewards::PourAstronauts(100, pointers);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(colonies[i].colonyPopulation, c.populations[i]) << i;
    }
}

}  // namespace
}  // namespace Testing
