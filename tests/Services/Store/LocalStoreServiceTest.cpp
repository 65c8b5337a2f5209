/*
 * Checks a local store that keeps its purchases in a ledger file, so they outlive the store
 * object. Open builds and starts a store on the fixture's one ledger path, and opening another one
 * later plays the part of a restart. Buy asks for a product and steps a frame to get the answer.
 * The tests then follow a purchase from pending to finished or owned, and try refusals, a damaged
 * ledger and an unreadable catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Services/Store/LocalStoreService.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using Services::LocalStoreService;
using Services::StorePurchaseResult;

// One product of each kind, since finishing a purchase has a different result for each.
constexpr const char* CATALOGUE = R"({"products": [
  {"id": "gems", "title": "Gems", "price": 1.99, "priceText": "$1.99", "kind": "consumable"},
  {"id": "turret", "title": "Turret", "price": 4.99, "priceText": "$4.99", "kind": "non_consumable"},
  {"id": "club", "title": "Club", "price": 9.99, "priceText": "$9.99", "kind": "subscription"}]})";

class LocalStoreServiceTest : public ::testing::Test {
protected:
    // Each call gives a new store on the same ledger, so what one store recorded is there for the
    // next.
    std::unique_ptr<LocalStoreService> Open(bool autoBuy = true, std::vector<std::string> deliver = {}) {
        auto store = std::make_unique<LocalStoreService>(LocalStoreService::Settings{ledger, autoBuy, std::move(deliver), 30});
        store->Start(CATALOGUE);
        return store;
    }
    std::optional<StorePurchaseResult> Buy(LocalStoreService& store, const std::string& product) {
        std::optional<StorePurchaseResult> answer;
        // The callback writes to a local by reference, so the answer is due within the one frame
        // stepped below. Without one the result stays empty.
        store.Purchase(product, [&answer](const StorePurchaseResult& result) { answer = result; });
        engine.Step();
        return answer;
    }

    TestEngine engine;
    TempDir folder;
    std::filesystem::path ledger = folder / "store_ledger.json";
    LogCapture log;
};

// A purchase stays unfinished, across restarts, until the game finishes it;
// then a consumable is gone, a non-consumable owned and a subscription runs
// for its period from the purchase.
TEST_F(LocalStoreServiceTest, APurchaseIsDeliveredAgainUntilFinished) {
    // The ids are declared outside the block because the store that issued them is destroyed at
    // its end. The second store can know the three purchases from the ledger alone.
    std::string gems, turret, club;
    {
        auto store = Open();
        gems = Buy(*store, "gems")->transactionId;
        turret = Buy(*store, "turret")->transactionId;
        club = Buy(*store, "club")->transactionId;
        EXPECT_NE(gems, turret);
    }
    auto store = Open();
    ASSERT_EQ(store->PendingPurchases().size(), 3u);
    EXPECT_EQ(store->PendingPurchases()[1].productId, "turret");
    for (const auto& id : {gems, turret, club}) store->FinishTransaction(id);
    EXPECT_TRUE(store->PendingPurchases().empty());

    // Another reopening shows that finishing was recorded too. Three purchases leave two
    // entitlements, as the consumable gems are used up.
    const auto owned = Open()->OwnedEntitlements();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].productId, "turret");
    EXPECT_FALSE(owned[0].expiresUtc);
    EXPECT_EQ(owned[1].productId, "club");
    ASSERT_TRUE(owned[1].expiresUtc);
    // The period is the 30 passed in Open's settings, counted in days from the engine's start
    // date.
    EXPECT_EQ(*owned[1].expiresUtc, Testing::TestEngine::StartUtc().AddDays(30));
}

TEST_F(LocalStoreServiceTest, TheSheetsOtherAnswersRecordNothing) {
    auto asked = Open(false);
    const auto cancelled = Buy(*asked, "gems");  // headless: nobody to ask
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->userCancelled);

    // No frame is stepped after this purchase, so it is still open when the next is asked for. The
    // busy answer comes inside that second call, before its flag is checked.
    asked->Purchase("gems", [](const StorePurchaseResult&) {});
    std::optional<StorePurchaseResult> busy;
    asked->Purchase("club", [&busy](const StorePurchaseResult& result) { busy = result; });
    ASSERT_TRUE(busy && busy->error);
    EXPECT_EQ(busy->error->code, LocalStoreService::ERROR_BUSY);

    const auto unknown = Buy(*Open(), "nothing");
    ASSERT_TRUE(unknown && unknown->error);
    EXPECT_EQ(unknown->error->code, LocalStoreService::ERROR_UNAVAILABLE);
    EXPECT_TRUE(Open()->PendingPurchases().empty());
}

TEST_F(LocalStoreServiceTest, PurchasesMadeOutsideTheGameAreRecordedOncePerKeyNamed) {
    // This store lasts for the one statement. The store opened below has nothing to deliver, so
    // its three purchases come from the ledger: four names less the unknown one.
    Open(true, {"gems", "gems", "nothing", "club"});
    const auto pending = Open()->PendingPurchases();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].productId, "gems");
    EXPECT_EQ(pending[1].productId, "gems");
    EXPECT_NE(pending[0].transactionId, pending[1].transactionId);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "No product 'nothing' to deliver"));
}

TEST_F(LocalStoreServiceTest, AnUnreadableLedgerIsKeptAsideAndTheStoreStillOpens) {
    // The JSON breaks off in the middle of an entry, as after an interrupted write.
    std::ofstream(ledger) << "{\"unfinished\": [{\"transaction\": 3";
    auto store = Open();
    EXPECT_TRUE(store->IsReady());
    EXPECT_TRUE(store->PendingPurchases().empty());
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // A find result of 0 means the name starts with this text, so whatever follows "broken-"
        // is left open.
        aside += entry.path().filename().string().find("store_ledger.json.broken-") == 0 ? 1 : 0;
    }
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(Buy(*store, "gems")->error == std::nullopt);
}

TEST_F(LocalStoreServiceTest, AnUnreadableCatalogueKeepsTheStoreClosed) {
    LocalStoreService store(LocalStoreService::Settings{ledger, true, {}, 30});
    // The kind "rental" is the fault here. One such product leaves the list empty and the store
    // not ready.
    store.Start(R"({"products": [{"id": "x", "price": 1, "priceText": "$1", "kind": "rental"}]})");
    EXPECT_FALSE(store.IsReady());
    EXPECT_TRUE(store.Products().empty());
}

}  // namespace
}  // namespace Testing
