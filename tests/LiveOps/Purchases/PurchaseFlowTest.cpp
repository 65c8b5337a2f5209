#include <gtest/gtest.h>

#include "Engine/Platform/Log.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Purchases/GrantedTransactions.h"
#include "LiveOps/Purchases/PurchasesFixture.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/SpecialEvents/EventProductSeam.h"
#include "LiveOps/Shop/ItemPromoItemCellView.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "World/Effects/ResourceGatherEffect.h"
#include "World/Turret/BoostManagement.h"

namespace Testing {
namespace {

using Engine::Log;
using Ondara::Storage::LocalData;

TEST_F(PurchasesTest, BeforeTheStoreIsReadyNothingIsBoughtAndPricesReadNoConnection) {
    store->ready = false;
    StartGame();
    EXPECT_EQ(Item("boxofdiamonds").PriceText, "");
    Buy("boxofdiamonds");
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "initialization didn't take place"));
    EXPECT_TRUE(store->asked.empty());
    EXPECT_FALSE(OverlayShown());

    store->ready = true;
    engine.Step();
    EXPECT_TRUE(manager().IsInitialized);
    EXPECT_EQ(Item("boxofdiamonds").PriceText, "$4.99");
}

// Cancel, failure and an unknown product grant nothing and take the overlay
// away; only the last two report a cancel.
TEST_F(PurchasesTest, EveryEndingButCompletionGrantsNothingAndHidesTheOverlay) {
    StartGame();
    const struct {
        const char* name;
        std::function<void(FakeStore&)> answer;
        const char* cancelEvent;  // null: none
    } cases[] = {
        {"cancelled", [](FakeStore& s) { s.Cancel(); }, nullptr},
        {"failed", [](FakeStore& s) { s.Fail(6, "declined"); }, "IAPspacecartCanceled"},
        {"unknown product", [](FakeStore& s) { s.Complete("t-x", "mysterybox"); }, "IAPmysteryboxCanceled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double gems = Gems();
        analytics.eventAnalytics->calls.clear();
        Buy("spacecart");
        EXPECT_TRUE(OverlayShown());
        EXPECT_TRUE(manager().PurchaseInitiated);
        c.answer(*store);
        engine.RunFor(0.5);
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(manager().PurchaseInitiated);
        EXPECT_EQ(Gems(), gems);
        EXPECT_TRUE(store->finished.empty());
        if (c.cancelEvent != nullptr) {
            EXPECT_EQ(EventCount(c.cancelEvent), 1);
        } else {
            EXPECT_EQ(EventCount("IAPspacecartCanceled"), 0);
        }
    }
}

TEST_F(PurchasesTest, ACompletedPurchaseIsGrantedSavedWithItsIdThenFinishedAndCelebrated) {
    StartGame();
    const double gems = Gems();
    Buy("spacecart");
    store->Complete("t-1");
    engine.Step();
    EXPECT_EQ(Gems(), gems + 25000);
    EXPECT_EQ(store->finished, std::vector<std::string>{"t-1"});
    EXPECT_TRUE(Ondara::IAP::Common::GrantedTransactions(*Ondara::Storage::LocalDatabase::Instance).Contains("t-1"));
    EXPECT_DOUBLE_EQ(Ondara::Storage::LocalDatabase::Instance->GetDouble(LocalData::Diamond), gems + 25000);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(manager().PurchaseInitiated);
    EXPECT_EQ(EventCount("iap_spacecart"), 1);
}

// A purchase that completes in the loading scene, or in the first second of
// the run, waits for the game scene and more than a second of game time.
TEST_F(PurchasesTest, ACompletionBeforeTheGameSceneHasRunASecondWaitsForIt) {
    Engine::SceneManager::LoadScene(Ondara::SceneHelper::LOADING_SCENE);
    engine.RunFor(0.2);
    store->pending = {{"boxofdiamonds", "t-early", false, std::nullopt}};
    StartGame(0.5);
    ASSERT_NE(Ondara::AnimalCreator::Instance, nullptr);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(store->finished.empty());
    engine.RunFor(0.5);
    EXPECT_EQ(Gems(), 6000);

    Buy("diamondspile");
    Engine::SceneManager::LoadScene(Ondara::SceneHelper::LOADING_SCENE);
    engine.RunFor(0.2);
    store->Complete("t-loading");
    engine.RunFor(2);
    EXPECT_EQ(store->finished, std::vector<std::string>{"t-early"}) << "not granted in the loading scene";
    StartGame(0.2);
    EXPECT_EQ(Gems(), 7500);
    EXPECT_EQ(store->finished, (std::vector<std::string>{"t-early", "t-loading"}));
}

// The same transaction delivered twice in a run, or again after a restart
// that came before its finish, is granted once and finished.
TEST_F(PurchasesTest, ATransactionDeliveredAgainIsFinishedWithoutASecondGrant) {
    engine.preferences().SetString(Ondara::IAP::Common::GrantedTransactions::KEY.Key, R"(["t-gone","t-old"])");
    store->pending = {{"boxofdiamonds", "t-old", false, std::nullopt},
                      {"spacecart", "t-twice", false, std::nullopt},
                      {"spacecart", "t-twice", false, std::nullopt}};
    StartGame();
    EXPECT_EQ(Gems(), 25000);
    EXPECT_EQ(std::count(store->finished.begin(), store->finished.end(), "t-old"), 1);
    EXPECT_GE(std::count(store->finished.begin(), store->finished.end(), "t-twice"), 1);
    EXPECT_EQ(Ondara::Storage::LocalDatabase::Instance->GetString(Ondara::IAP::Common::GrantedTransactions::KEY), R"(["t-old","t-twice"])")
        << "ids the store no longer lists are dropped at start";
}

TEST_F(PurchasesTest, AnOwnedTurretBoughtAgainIsFinishedWithoutAGrantAndTheOverlayGoes) {
    engine.preferences().SetInt("turretiap", 1);
    StartGame();
    const double gems = Gems();
    Buy("meteorturret");
    store->Complete("t-again");
    engine.RunFor(0.5);
    EXPECT_EQ(store->finished, std::vector<std::string>{"t-again"});
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(manager().PurchaseInitiated);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(EventCount("iap_meteorturret"), 0);
    EXPECT_EQ(Item("meteorturret").PriceText, Ondara::LocalizationFacade::GetText("iap_active"));
}

// Refused before the overlay shows: a product the store does not sell, and
// the gem collector with nothing to pay out.
TEST_F(PurchasesTest, APurchaseThatCannotGoAheadIsRefusedBeforeTheStoreIsAsked) {
    std::erase_if(store->products, [](const auto& p) { return p.id == "spacecart"; });
    StartGame();
    EXPECT_EQ(Item("spacecart").PriceText, "");
    Buy("spacecart");
    ASSERT_LT(Ondara::UfoBank::Instance->gatheredGem, 1);
    Buy("gemcollector");
    EXPECT_TRUE(store->asked.empty());
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(manager().PurchaseInitiated);
    EXPECT_EQ(audio.PlayCount("Ondara/Sounds/lowfunds"), 1);
}

// The fly-in only shows the payout: it is credited and stored with the grant,
// so a game killed while the gems fly keeps them.
TEST_F(PurchasesTest, TheGemCollectorsPayoutIsCreditedAndStoredWhenGranted) {
    StartGame();
    auto* bank = Ondara::UfoBank::Instance;
    bank->gatheredGem = 50;
    const double payout = 50 + bank->bonus;
    Buy("gemcollector");
    store->Complete("t-vault");
    engine.Step();
    ASSERT_EQ(store->finished, std::vector<std::string>{"t-vault"});
    EXPECT_TRUE(Ondara::ResourceGatherEffect::Instance->isActive) << "the gems still fly";
    EXPECT_EQ(Gems(), payout);
    EXPECT_EQ(std::stod(Ondara::Storage::LocalDatabase::Instance->GetString(LocalData::Diamond)), payout);
    EXPECT_EQ(bank->gatheredGem, 0);
    engine.RunFor(4);
    EXPECT_EQ(Gems(), payout) << "the landing adds nothing";
}

// The events' discount panels price and sell their packs through the
// purchases; a key no product has shows nothing and asks nothing.
TEST_F(PurchasesTest, AnEventPackIsPricedAndBoughtThroughTheStore) {
    StartGame();
    EXPECT_EQ(Ondara::EventProductSeam::PriceText("christmasskinbundle"), std::optional<std::string>("$9.99"));
    EXPECT_EQ(Ondara::EventProductSeam::PriceText("nosuchpack"), std::nullopt);
    Ondara::EventProductSeam::Buy("nosuchpack");
    EXPECT_TRUE(store->asked.empty());
    Ondara::EventProductSeam::Buy("christmasskinbundle");
    EXPECT_EQ(store->asked, std::vector<std::string>{"christmasskinbundle"});
}

// The bought turret's promo cells slide off to the right, and the shop,
// refreshed, no longer offers it.
TEST_F(PurchasesTest, TheBoughtTurretsPromoCellSlidesAwayAndTheShopDropsIt) {
    StartGame();
    auto* shop = Ondara::Shop::ShopPanelController::Instance;
    ASSERT_TRUE(engine.RunUntil([shop] { return shop->IsInitialized; }, 10));
    const auto promo = [shop]() -> Engine::Transform* {
        for (Engine::Transform* child : shop->scrollerContent->transform()->GetChildren()) {
            const auto* cell = child->gameObject()->GetComponent<Ondara::Shop::ItemPromoItemCellView>();
            if (cell != nullptr && cell->Item != nullptr && cell->Item->Name == "Meteor Turret") return child;
        }
        return nullptr;
    };
    Engine::Transform* cell = promo();
    ASSERT_NE(cell, nullptr);
    const float x = cell->position().x;
    Buy("meteorturret");
    store->Complete("t-turret");
    engine.RunFor(0.5);
    ASSERT_EQ(promo(), cell) << "still sliding";
    EXPECT_GT(cell->position().x, x + 300);
    engine.RunFor(1.5);
    EXPECT_EQ(promo(), nullptr);
}

TEST_F(PurchasesTest, AStoreIdListedTwiceIsSkippedAndTheRestArePriced) {
    store->products.insert(store->products.begin() + 1, store->products.front());
    StartGame();
    EXPECT_TRUE(log.Contains(Log::Level::WARNING, "lists 'diamondspile' twice"));
    EXPECT_EQ(Item("premium_membership").PriceText, "$9.99");
    EXPECT_EQ(manager().purchasableItemPackages.size(), 25u);
}

// A step of a grant that fails costs that step only: the rest is granted,
// the purchase finished and the overlay gone.
TEST_F(PurchasesTest, AGrantStepThatFailsLeavesTheRestOfTheGrant) {
    StartGame();
    std::erase_if(manager().purchasableItems, [](const auto& item) { return item->storeKey == "meteorturret"; });
    Buy("starterpacktwo");
    store->Complete("t-broken");
    engine.RunFor(0.5);
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "A grant step of 'starterpacktwo' failed"));
    EXPECT_EQ(Gems(), 15000);
    EXPECT_EQ(Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::TurretIap), 1);
    EXPECT_EQ(Ondara::Storage::LocalDatabase::Instance->GetInt(LocalData::AdvancedSilo), 5);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(store->finished, std::vector<std::string>{"t-broken"});
}

}  // namespace
}  // namespace Testing
