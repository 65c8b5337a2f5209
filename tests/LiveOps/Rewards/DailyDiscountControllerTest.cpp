/*
 * Draws daily discounts in a real game scene and checks which items are offered, at what
 * percentage and how long an offer stands. The tests move the engine clock, ask the controller to
 * pick, then parse the offer back from the key store, so what is checked is the persisted text.
 * The cycle's day index is persisted beside it. Picking answers true only when a new offer was
 * drawn, and the tests use that answer to tell a standing offer from an expired or unreadable one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Economy/Research/EpicResearchManager.h"
#include "Engine/Text/DateText.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Rewards/DailyDiscountController.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "Sdl/GameSceneSetup.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Ondara::Shop::PurchasableShopItem;
using Ondara::Shop::PurchasableShopItemType;
using Ondara::Shop::DailyDiscounts::DailyDiscountController;
using Type = Ondara::Shop::DailyDiscounts::DailyDiscountItemType;
using Ondara::Storage::LocalData;

// Each test gets its own engine and so begins with no offer drawn, which is why the first pick in
// a test has to succeed.
class DailyDiscountsTest : public ::testing::Test {
protected:
    // The clock is set before the scene is built, so start-up already sees the fixed date. Shop
    // items and boosts must both be initialized before a draw, since offers are made of researches
    // and boosts. A failed assertion here keeps the test body from running.
    void SetUp() override {
        engine.clock().SetUtcNow(Engine::DateTime(2026, 12, 1, 9, 0, 0, Engine::DateTimeKind::UTC));
        ASSERT_TRUE(BuildGameSceneWithTexts(engine));
        ASSERT_TRUE(engine.RunUntil(
            [] {
                auto* shop = Ondara::Shop::PurchasableShopItemController::Instance;
                auto* boosts = Ondara::Boosts::BoostManager::Instance;
                return shop != nullptr && shop->IsInitialized && boosts != nullptr && boosts->Initialized &&
                       DailyDiscountController::Instance != nullptr;
            },
            10));
    }

    DailyDiscountController& Discounts() { return *DailyDiscountController::Instance; }
    Ondara::Storage::LocalDatabase& Store() { return *Ondara::Storage::LocalDatabase::Instance; }
    std::string Current() { return Store().GetString(LocalData::CurrentDailyDiscountSet); }
    // Adds one second to the hours, so Later(24) after a draw at 09:00:00 lands at 09:00:01 the
    // next day, just past the 24 hours an offer stands.
    void Later(int hours) { engine.clock().Advance(Engine::TimeSpan(hours, 0, 1)); }

    // The tier of an offered research, or "BOOST".
    static std::string TierOf(const PurchasableShopItem& item) {
        // Boosts are answered first because the tier list searched below holds only researches.
        if (item.ItemType == PurchasableShopItemType::BOOST) return "BOOST";
        for (const auto& tier : Ondara::EpicResearchManager::Instance->tierList) {
            for (const auto& research : tier.tierSpec) {
                if (research->eResearchName == item.Name) {
                    std::string upper = tier.tierName;
                    // Raises ASCII letters only, turning a tier name such as "Super" into the
                    // "SUPER" the expectations use.
                    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
                    return upper;
                }
            }
        }
        // Equals no expected tier, so an item found in no tier fails the comparison instead of
        // passing unnoticed.
        return "?";
    }

    TestEngine engine;
};

TEST_F(DailyDiscountsTest, TheOffersFollowTheThreeDayCycleWithoutRepeatingRecentItems) {
    struct Day {
        std::vector<std::string> tiers;
        std::vector<float> percentages;
    };
    // Slots in order, with the percentage of each. The fourth row repeats the first because the
    // cycle starts over after three days.
    const std::vector<Day> cycle = {{{"SUPER", "COMMON", "BOOST"}, {10, 25, 10}},
                                    {{"UNIQUE", "UNCOMMON", "BOOST"}, {15, 20, 15}},
                                    {{"RARE", "UNCOMMON", "BOOST"}, {15, 20, 15}},
                                    {{"SUPER", "COMMON", "BOOST"}, {10, 25, 10}}};
    std::vector<std::set<std::string>> offers;
    for (std::size_t day = 0; day < cycle.size(); ++day) {
        ASSERT_TRUE(Discounts().PickDailyDiscounts()) << "day " << day + 1;
        // The stored index counts from 1, so the four draws give 1, 2, 3 and 1 again.
        EXPECT_EQ(Store().GetInt(LocalData::DailyDiscountDayIndex), static_cast<int>(day % 3) + 1);
        const auto set = DailyDiscountController::DeserializeSet(Current());
        ASSERT_EQ(set.size(), 3u);
        std::set<std::string> names;
        for (std::size_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(TierOf(*set[slot].Item), cycle[day].tiers[slot]) << "day " << day + 1 << " slot " << slot + 1;
            EXPECT_EQ(set[slot].DiscountAmount, cycle[day].percentages[slot]);
            names.insert(set[slot].Item->Name);
        }
        EXPECT_EQ(names.size(), 3u) << "three different items";
        // Looks back over at most three offers, or as many as exist. On the fourth day that
        // reaches the first offer, which had the same tiers, so the SUPER and COMMON researches
        // must still be different ones.
        for (std::size_t back = 1; back <= 3 && back <= offers.size(); ++back) {
            for (const auto& name : names) EXPECT_EQ(offers[offers.size() - back].count(name), 0u) << name << " was offered " << back << " days ago";
        }
        offers.push_back(names);
        EXPECT_FALSE(Discounts().PickDailyDiscounts()) << "the offer stands for 24 hours";
        Later(24);
    }
}

TEST_F(DailyDiscountsTest, AnEmptyTierFallsBackToTheNextAndFinallyToABoost) {
    EXPECT_EQ(DailyDiscountController::GetFallback(Type::SUPER), Type::UNIQUE);
    EXPECT_EQ(DailyDiscountController::GetFallback(Type::UNIQUE), Type::RARE);
    EXPECT_EQ(DailyDiscountController::GetFallback(Type::RARE), Type::UNCOMMON);
    EXPECT_EQ(DailyDiscountController::GetFallback(Type::UNCOMMON), Type::COMMON);
    EXPECT_EQ(DailyDiscountController::GetFallback(Type::COMMON), Type::BOOST);
    // BOOST ends the chain and has no fallback of its own.
    EXPECT_THROW(DailyDiscountController::GetFallback(Type::BOOST), std::out_of_range);
    // Every research complete, tier by tier from the top.
    auto& tiers = Ondara::EpicResearchManager::Instance->tierList;
    const std::vector<std::string> order = {"Super", "Unique", "Rare", "Uncommon", "Common"};
    const std::vector<std::string> expected = {"UNIQUE", "RARE", "UNCOMMON", "COMMON", "BOOST"};
    // Completed tiers stay complete, so the gap widens with each round. In the second round Super
    // and Unique are both used up, and a request for SUPER has to pass over both and return a RARE
    // research.
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (auto& tier : tiers) {
            if (tier.tierName != order[i]) continue;
            // A research at its maximum has nothing left to sell, which takes it out of the draw.
            for (auto& research : tier.tierSpec) research->currentResearchNum = research->maxResearchNum;
        }
        auto item = Discounts().GetRandomItem(Type::SUPER, {});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(TierOf(*item), expected[i]) << order[i] << " complete";
    }
}

TEST_F(DailyDiscountsTest, TheClockSetBackAndForthDrawsOnceInARealDay) {
    ASSERT_TRUE(Discounts().PickDailyDiscounts());
    Later(24);  // a day forward
    ASSERT_TRUE(Discounts().PickDailyDiscounts());
    const std::string second = Current();
    // The steps add up, putting the clock 24, 54, 31 and 30 hours before the second draw. Even the
    // forward steps stay behind that draw, so none of them may open a new offer.
    for (int hours : {-24, -30, 23, 1}) {  // back to the real day, before it, forward again
        engine.clock().Advance(Engine::TimeSpan(hours, 0, 0));
        EXPECT_FALSE(Discounts().PickDailyDiscounts()) << hours;
    }
    EXPECT_EQ(Current(), second);
    // Refused picks must not advance the cycle either.
    EXPECT_EQ(Store().GetInt(LocalData::DailyDiscountDayIndex), 2);
}

TEST_F(DailyDiscountsTest, AnUnknownNameIsSkippedAndAnUnreadableOfferIsDrawnAgain) {
    ASSERT_TRUE(Discounts().PickDailyDiscounts());
    const auto set = DailyDiscountController::DeserializeSet(Current());
    ASSERT_EQ(set.size(), 3u);
    // Entries are name|percentage, joined by commas. The first names no item, the last has no
    // percentage, and only the middle one is kept, which gives the size of 1 below.
    const std::string renamed = "Renamed Boost|10," + set[1].Item->Name + "|25,broken";
    EXPECT_EQ(DailyDiscountController::DeserializeSet(renamed).size(), 1u);
    Store().Set(LocalData::LastSelectedDailyDiscountSet, renamed);
    Store().Set(LocalData::CurrentDailyDiscountSet, renamed);
    // The clock has not moved since the first draw, so only the damaged text can be the reason for
    // drawing again.
    EXPECT_TRUE(Discounts().PickDailyDiscounts()) << "an offer that no longer reads is over";
    EXPECT_EQ(DailyDiscountController::DeserializeSet(Current()).size(), 3u);
    // The earlier offer's discounts are gone; the new one's stand once applied.
    auto applied = Discounts().InitializeDailyDiscounts();
    // Applying the discounts takes engine steps, so the scene has to run before the items are
    // read.
    engine.RunUntil([&] { return applied.IsCompleted(); }, 2);
    for (const auto& entry : DailyDiscountController::DeserializeSet(Current())) EXPECT_EQ(entry.Item->Discount, entry.DiscountAmount);
}

}  // namespace
}  // namespace Testing
