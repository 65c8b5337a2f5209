/*
 * Checks the double earning boost: the gem rewards its watches earn, the cooldown that resets
 * them, the claim panel and the cap on its time. ActivateBoost stands for a claimed watch and
 * raises a stored count; CollectGemReward then pays 5 gems at a count of 2 and 15 at a count of 3.
 * Tests reach a count either by claiming watches or by storing it before StartBoosts.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/UIText.h"
#include "Engine/World/Animator.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "LiveOps/Boosts/BoostsFixture.h"
#include "World/Effects/ResourceGatherEffect.h"

namespace Testing {
namespace {

using Ondara::Boosts::DoubleEarningBoostManager;

class DoubleEarningTest : public BoostsTest {
protected:
    // Both callers run this before StartBoosts, so the manager starts with these values. The last
    // boost date is the present local time, which keeps the cooldown from having run out already.
    void StoreRewardState(int count, bool collected, int collects = 0) {
        database->Set(LocalData::DoubleEarningBoostCount, count);
        database->Set(LocalData::DoubleEarningBoostCollected, collected ? 1 : 0);
        database->Set(LocalData::DoubleEarningCollectCounter, collects);
        database->Set(LocalData::DoubleEarningLastBoostDate, Engine::Text::FormatInvariantDate(Engine::Clock::LocalNow()));
    }

    // Collects, lets the fly-in land, and tells the gems it brought.
    double Collect() {
        // The difference is measured because the gems reach the wallet only with the fly-in; a
        // refused collection gives 0.
        const double before = wallet->diamondNum;
        DoubleEarningBoostManager::Instance->CollectGemReward();
        engine.RunFor(4);
        return wallet->diamondNum - before;
    }
};

TEST_F(DoubleEarningTest, TheDailyRewardPaysFifteenGemsOnceAndSwitchesItsNoticeOff) {
    StoreRewardState(3, false);
    StartBoosts();
    Ondara::NotifManager::Instance->NotificationActivator("doubleearningwarning", true);
    EXPECT_EQ(Collect(), 15);
    EXPECT_FALSE(RailItem("doubleearningwarning"));
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningBoostCollected), 1);
    EXPECT_EQ(Collect(), 0);
    // One sound over both collections: the refused one plays it, the paid one does not.
    EXPECT_EQ(Played("lowfunds"), 1);
}

TEST_F(DoubleEarningTest, TheFiveGemRewardPaysOncePerCooldown) {
    StoreRewardState(2, false);
    StartBoosts();
    EXPECT_EQ(Collect(), 5);
    EXPECT_EQ(Collect(), 0);
    // The refused second collection leaves the counter at 1.
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningCollectCounter), 1);
    // A third watch makes the fifteen due, once.
    DoubleEarningBoostManager::Instance->ActivateBoost();
    EXPECT_EQ(Collect(), 15);
    EXPECT_EQ(Collect(), 0);
}

TEST_F(DoubleEarningTest, EachClaimedWatchCountsAndTheCooldownResetsOnTheLocalClock) {
    StartBoosts();
    DoubleEarningBoostManager* doubleEarning = DoubleEarningBoostManager::Instance;
    doubleEarning->ActivateBoost();
    doubleEarning->ActivateBoost();
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningBoostCount), 2);
    EXPECT_EQ(Collect(), 5);
    // The reset falls between 7.9 and 8.1 hours after the watches. Moving the clock is not enough:
    // the engine has to run on before the manager acts on the new time.
    engine.clock().Advance(Engine::TimeSpan::FromHours(7.9));
    engine.RunFor(5.1);
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningBoostCount), 2);
    engine.clock().Advance(Engine::TimeSpan::FromHours(0.2));
    engine.RunFor(5.1);
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningBoostCount), 0);
    EXPECT_EQ(database->GetInt(LocalData::DoubleEarningCollectCounter), 0);
}

TEST_F(DoubleEarningTest, TheClaimPanelNamesTheRewardTheNextWatchBrings) {
    StartBoosts();
    DoubleEarningBoostManager* doubleEarning = DoubleEarningBoostManager::Instance;
    // With ads removed, WatchAd opens the claim panel at once, with no video callbacks needed.
    Ondara::RewardedAdManager::Instance->RemoveAds = true;
    const int states[] = {0, 1, 2};
    const char* gems[] = {"", "5", "15"};
    // Pass i starts with i claimed watches, and the panel shows what the next one leads to: at i =
    // 1 the count will become 2, worth 5 gems, and at i = 2 it will become 3, worth 15.
    for (int i = 0; i < 3; ++i) {
        doubleEarning->WatchAd();
        ASSERT_TRUE(doubleEarning->doubleEarningClaimPanel->activeSelf());
        EXPECT_EQ(doubleEarning->doubleEarningAnim->GetInteger("BoostState"), states[i]);
        if (i > 0) {
            EXPECT_EQ(doubleEarning->doubleEarningGemAmountText->text, gems[i]);
        }
        doubleEarning->ActivateBoost();
        EXPECT_FALSE(doubleEarning->doubleEarningClaimPanel->activeSelf());
    }
}

TEST_F(DoubleEarningTest, AWatchDuringARewardFlyInDoesNothing) {
    StartBoosts();
    Ondara::RewardedAdManager::Instance->RemoveAds = true;
    // Ads are removed, so WatchAd would otherwise open the panel; the active gather effect is what
    // holds it back.
    Ondara::ResourceGatherEffect::Instance->isActive = true;
    DoubleEarningBoostManager::Instance->WatchAd();
    EXPECT_FALSE(DoubleEarningBoostManager::Instance->doubleEarningClaimPanel->activeSelf());
}

TEST_F(DoubleEarningTest, APaidBoostVideoOpensTheClaimPanel) {
    StartBoosts();
    Ondara::RewardedAdManager* ads = Ondara::RewardedAdManager::Instance;
    ads->OnRewardedVideoAdRewarded("Boost");
    ads->OnRewardedVideoAdClosed();
    EXPECT_TRUE(DoubleEarningBoostManager::Instance->doubleEarningClaimPanel->activeSelf());
    EXPECT_EQ(Played("boost"), 1);
}

TEST_F(DoubleEarningTest, TheCapGrowsWithTheEpicResearchBonus) {
    StartBoosts();
    epic->bVideoBoostByValueAsSec = 600;
    DoubleEarningBoostManager* doubleEarning = DoubleEarningBoostManager::Instance;
    // No frame runs between the watches or before the check, so the time left can be compared
    // exactly.
    for (int i = 0; i < 4; ++i) doubleEarning->ActivateBoost();
    EXPECT_EQ(Left("Double Earning"), 4200);
}

}  // namespace
}  // namespace Testing
