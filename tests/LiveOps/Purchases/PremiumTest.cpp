#include <gtest/gtest.h>

#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/Ads/RewardedAdManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Purchases/PurchasesFixture.h"
#include "Services/Store/LocalStoreService.h"

namespace Testing {
namespace {

using Engine::TimeSpan;
using Ondara::GalaxyClubSubscriptionManager;
using Ondara::Storage::LocalData;

class PremiumTest : public PurchasesTest {
protected:
    GalaxyClubSubscriptionManager& premium() const { return *GalaxyClubSubscriptionManager::Instance; }
    bool Privileged() const {
        return Ondara::Ads::RewardedAdManager::Instance->RemoveAds && Ondara::AnimalCreator::Instance->ClubMultiplier == 2;
    }
    bool Unprivileged() const {
        return !Ondara::Ads::RewardedAdManager::Instance->RemoveAds && Ondara::AnimalCreator::Instance->ClubMultiplier == 1;
    }
    void Membership(double daysLeft) {
        store->entitlements = {{"premium_membership", "t-club", Engine::Clock::UtcNow().AddDays(daysLeft)}};
    }
};

// The store's subscription makes the membership at start, a planet change
// (a new economy object) keeps its privileges, and its end takes them, also
// in the middle of a run.
TEST_F(PremiumTest, ARunningSubscriptionIsPremiumUntilItsEnd) {
    Membership(10);
    StartGame();
    EXPECT_TRUE(premium().IsPremiumActive());
    EXPECT_TRUE(Privileged());
    StartGame(0.2);
    EXPECT_TRUE(Privileged());
    engine.clock().Advance(TimeSpan::FromDays(10.01));
    engine.Step();
    EXPECT_FALSE(premium().IsPremiumActive());
    EXPECT_TRUE(Unprivileged());
}

TEST_F(PremiumTest, AnExpiredSubscriptionIsNoPremium) {
    Membership(-1);
    StartGame();
    EXPECT_FALSE(premium().IsPremiumActive());
    EXPECT_TRUE(Unprivileged());
}

// Bought on the desktop store and the game started again over the same
// store ledger: still premium with its privileges.
TEST(PremiumRestart, ABoughtMembershipIsHeldAfterARestart) {
    TempDir folder;
    const auto ledger = folder / "store_ledger.json";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "buying" : "restarted");
        Engine::RecordingAudioBackend audio;
        TestEngine engine;
        RecordingAnalytics analytics;
        analytics.Install();
        engine.runtime().SetAudioBackend(&audio);
        engine.preferences().SetInt("policy", 1);
        Engine::GameObject::Create("LocalDatabase")->AddComponent<Ondara::Storage::LocalDatabase>();
        auto store = std::make_shared<Services::LocalStoreService>(Services::LocalStoreService::Settings{ledger, true, {}, 30});
        store->Start(*Engine::Resources::LoadText("Ondara/Store/catalogue"));
        Ondara::PurchasableItemManager::UseStore(store);
        Engine::SceneManager::RegisterScene(Ondara::SceneHelper::GAME_SCENE, "GameScene", Ondara::App::BuildGameScene);
        Engine::SceneManager::LoadScene(Ondara::SceneHelper::GAME_SCENE);
        engine.RunFor(1.2);
        auto& manager = *Ondara::PurchasableItemManager::Instance;
        if (run == 0) {
            manager.BuyItem(&manager.GetPurchasableItem("premium_membership"));
            engine.RunFor(0.5);
        }
        EXPECT_TRUE(GalaxyClubSubscriptionManager::Instance->IsPremiumActive());
        EXPECT_EQ(Ondara::AnimalCreator::Instance->ClubMultiplier, 2);
        EXPECT_TRUE(Ondara::Ads::RewardedAdManager::Instance->RemoveAds);
        EXPECT_TRUE(store->PendingPurchases().empty());
    }
}

TEST_F(PremiumTest, ANewTemporaryPeriodReplacesTheOldOneAndItsEndTakesThePrivileges) {
    StartGame();
    premium().GiveTemporaryPremium(TimeSpan::FromDays(5));
    engine.clock().Advance(TimeSpan::FromDays(1));
    premium().GiveTemporaryPremium(TimeSpan::FromDays(3));
    EXPECT_EQ(premium().tempPremiumEndDate, premium().tempPremiumStartDate.AddDays(3));
    engine.Step();
    EXPECT_TRUE(Privileged());
    engine.clock().Advance(TimeSpan::FromDays(3) + TimeSpan::FromSeconds(1));
    engine.Step();
    EXPECT_FALSE(premium().IsPremiumActive());
    EXPECT_TRUE(Unprivileged());
    // Read back from the key store at the next scene load.
    premium().tempPremiumEndDate = Engine::DateTime::MinValue;
    StartGame(0.1);
    EXPECT_EQ(premium().tempPremiumEndDate, premium().tempPremiumStartDate.AddDays(3));
}

// 150 gems once every 24 hours by the device clock; a stored date that
// cannot be read counts as never set.
TEST_F(PremiumTest, TheDailyGemsComeBackTwentyFourHoursAfterTheLastCollection) {
    Membership(30);
    StartGame();
    auto& keys = *Ondara::Storage::LocalDatabase::Instance;
    keys.Set(LocalData::LastSubGemCollectDate, "not a date");
    ASSERT_TRUE(premium().CanCollectDailyReward());
    premium().CollectSubGemReward();
    EXPECT_EQ(Gems(), 150);
    premium().CollectSubGemReward();
    EXPECT_EQ(Gems(), 150);
    engine.clock().Advance(TimeSpan::FromHours(23.9));
    EXPECT_FALSE(premium().CanCollectDailyReward());
    engine.clock().Advance(TimeSpan::FromHours(0.1));
    EXPECT_TRUE(premium().CanCollectDailyReward());
    Engine::DateTime stored;
    EXPECT_TRUE(Engine::Text::TryParseInvariantDate(keys.GetString(LocalData::LastSubGemCollectDate), stored));
}

// The device clock moved on a day to claim early, then back and on again
// within the same real day: the claim stored the later time, so the gems come
// once until a day after it.
TEST_F(PremiumTest, SettingTheClockForwardAndBackClaimsTheDailyGemsOnce) {
    Membership(30);
    StartGame();
    const Engine::DateTime now = Engine::Clock::UtcNow();
    int claims = 0;
    for (const Engine::DateTime clock : {now.AddDays(1), now, now.AddDays(1).AddHours(2), now.AddHours(20)}) {
        engine.clock().SetUtcNow(clock);
        if (premium().CanCollectDailyReward()) ++claims;
        premium().CollectSubGemReward();
    }
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Gems(), 150);
}

TEST_F(PremiumTest, WithoutPremiumThereAreNoDailyGems) {
    StartGame();
    EXPECT_FALSE(premium().CanCollectDailyReward());
    premium().CollectSubGemReward();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Ondara::Storage::LocalDatabase::Instance->GetString(LocalData::LastSubGemCollectDate), "");
}

}  // namespace
}  // namespace Testing
