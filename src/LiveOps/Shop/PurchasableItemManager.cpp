/*
 * Carries a real-money purchase from the store's product list to a saved grant. Start waits for
 * the store, binds the items to its products, announces that the manager is ready and then
 * delivers purchases left over from earlier runs. BuyItem opens a new purchase, whose callback
 * enters the same ProcessPurchaseAsync that the leftovers use. There the grant and its transaction
 * id are saved together before the store is told to finish, and this order must be kept.
 */
#include "LiveOps/Shop/PurchasableItemManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Economy/Views/NotAllowedFeedback.h"
#include "Engine/Async/Async.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"
#include "LiveOps/Purchases/GrantedTransactions.h"

namespace Ondara::IAP::Common {

namespace {

// Kept as an extension of the runtime instead of in a static variable, so the store belongs to the
// runtime that was current in UseStore.
struct StoreState {
    std::shared_ptr<Services::StoreService> store;
};

std::string ErrorJson(const Services::StorePurchaseError& error) {
    return nlohmann::ordered_json{{"message", error.message},
                                  {"code", error.code},
                                  {"underlyingMessage", error.underlyingMessage},
                                  {"readableCode", error.readableCode}}
        .dump();
}

std::string ProductsJson(const std::vector<Services::StoreProduct>& products) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& product : products) {
        list.push_back({{"id", product.id}, {"price", product.price}, {"priceText", product.localizedPriceText}});
    }
    return list.dump();
}

void Log(const std::string& text) { Engine::Log::Info(PurchasableItemManager::LOG_PREFIX + text); }
void LogError(const std::string& text) { Engine::Log::Error(PurchasableItemManager::LOG_PREFIX + text); }

}  // namespace

void PurchasableItemManager::UseStore(std::shared_ptr<Services::StoreService> store) {
    Engine::Runtime::Require().GetExtension<StoreState>().store = std::move(store);
}

// Gives null when there is no current runtime as well as when no store was set, so callers have to
// check.
Services::StoreService* PurchasableItemManager::Store() {
    const StoreState* state = Engine::Runtime::FindCurrentExtension<StoreState>();
    return state != nullptr ? state->store.get() : nullptr;
}

void PurchasableItemManager::Start() { InitializeItems().Forget(); }

Engine::Task<void> PurchasableItemManager::InitializeItems() {
    Log("IAP initialization process has been started.");
    // Destroying the manager cancels the wait. Until it ends IsInitialized stays false and BuyItem
    // refuses.
    auto ready = Engine::Async::WaitUntil([] { return Store() != nullptr && Store()->IsReady(); }, GetCancellationTokenOnDestroy());
    co_await ready;
    Services::StoreService& store = *Store();
    IsInitialized = true;
    BindItems(store);
    // Fired after binding, so listeners find the packages and prices in place, and before leftover
    // purchases are delivered.
    if (Events::IAPEventManager* events = eventManager.Get()) events->FireInitializeManagerEvent();
    DeliverPending(store);
}

void PurchasableItemManager::BindItems(Services::StoreService& store) {
    // Binding starts from an empty list, so a repeated call would not take old entries for
    // duplicates.
    purchasableItemPackages.clear();
    const auto& products = store.Products();
    Log("Purchases Packages count " + std::to_string(products.size()));
    Log("Purchases Packages Content " + ProductsJson(products));
    for (const auto& reference : purchasableItems) {
        PurchasableItem* item = reference.Get();
        if (item == nullptr) continue;
        for (const auto& product : products) {
            if (product.id != item->storeKey) continue;
            // The first listing wins. If the store lists one id at two prices, the item keeps the
            // price that came first.
            if (PackageOf(*item) != nullptr) {
                Engine::Log::Warning(std::string(LOG_PREFIX) + "The store lists '" + product.id + "' twice; the second is skipped.");
                continue;
            }
            purchasableItemPackages.emplace_back(reference, product);
            item->OnInitialize(static_cast<double>(product.price), product.localizedPriceText);
        }
    }
}

void PurchasableItemManager::DeliverPending(Services::StoreService& store) {
    const std::vector<Services::StorePurchaseResult> pending = store.PendingPurchases();
    std::vector<std::string> unfinished;
    for (const auto& purchase : pending) unfinished.push_back(purchase.transactionId);
    // Ids the store no longer reports as pending are dropped from the record, which keeps it from
    // growing. This comes before the deliveries, which look up the remaining ids.
    if (Storage::LocalDatabase* database = Storage::LocalDatabase::Instance) GrantedTransactions(*database).KeepOnly(unfinished);
    if (!pending.empty()) Log(std::to_string(pending.size()) + " purchases wait to be delivered.");
    // Passing false marks these as not started by the player in this session, so PurchaseInitiated
    // is left alone.
    for (const auto& purchase : pending) ProcessPurchaseAsync(purchase, false).Forget();
}

PurchasableItem* PurchasableItemManager::FindByStoreKey(const std::string& key) const {
    for (const auto& reference : purchasableItems) {
        if (PurchasableItem* item = reference.Get(); item != nullptr && item->storeKey == key) return item;
    }
    return nullptr;
}

// Compares the item's address, not its key. The returned pointer leads into
// purchasableItemPackages and is valid only until that list changes.
const Services::StoreProduct* PurchasableItemManager::PackageOf(const PurchasableItem& item) const {
    for (const auto& [reference, product] : purchasableItemPackages) {
        if (reference.Get() == &item) return &product;
    }
    return nullptr;
}

PurchasableItem& PurchasableItemManager::GetPurchasableItem(const std::string& key) const {
    if (PurchasableItem* item = FindByStoreKey(key)) return *item;
    throw std::out_of_range("No purchasable item with the store key " + key);
}

PurchasableItem& PurchasableItemManager::GetPurchasableItemByName(const std::string& itemName) const {
    for (const auto& reference : purchasableItems) {
        if (PurchasableItem* item = reference.Get(); item != nullptr && item->name == itemName) return *item;
    }
    throw std::out_of_range("No purchasable item named " + itemName);
}

void PurchasableItemManager::BuyItem(PurchasableItem* item) {
    if (!IsInitialized) {
        LogError("Product couldn't be bought because initialization didn't take place.");
        return;
    }
    const Services::StoreProduct* product = item != nullptr ? PackageOf(*item) : nullptr;
    Services::StoreService* store = Store();
    // Refused before the overlay: nothing would ever hide it again.
    if (product == nullptr || store == nullptr) {
        LogError("Product couldn't be bought because the store does not sell it: '" + (item != nullptr ? item->storeKey : "") + "'");
        return;
    }
    if (!item->AcceptsPurchase()) {
        Log("'" + item->storeKey + "' has nothing to give now; not bought.");
        NotAllowedFeedback::Play();
        return;
    }
    Events::IAPEventManager* events = eventManager.Get();
    // A listener can veto the purchase here, before any state has changed. With no event manager
    // the purchase goes ahead.
    if (events != nullptr && !events->FirePrePurchaseEvent(*item)) return;
    // Set before the call to the store: if the callback came at once, setting it afterwards would
    // undo the reset.
    PurchaseInitiated = true;
    // The store may answer after this manager is destroyed. The Ref then yields null and the
    // result is dropped here without being finished.
    Engine::Ref<PurchasableItemManager> self(this);
    store->Purchase(product->id, [self](const Services::StorePurchaseResult& result) {
        if (PurchasableItemManager* manager = self.Get()) manager->ProcessPurchase(result);
    });
    Log("Purchasing product asychronously: '" + item->storeKey + "'");
}

void PurchasableItemManager::ProcessPurchase(const Services::StorePurchaseResult& result) {
    ProcessPurchaseAsync(result, true).Forget();
}

// The result is taken by value because the coroutine can outlive the caller's object while it
// waits. The path is: sort out cancelled, failed and unknown purchases, wait until a grant can be
// saved, then grant and finish.
Engine::Task<void> PurchasableItemManager::ProcessPurchaseAsync(Services::StorePurchaseResult result, bool initiated) {
    Events::IAPEventManager* events = eventManager.Get();
    if (result.userCancelled) {
        Log("Vozedaviv: User cancelled, don't show an error");
        if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->DisableLoadingScreen();
        PurchaseInitiated = false;
        co_return;
    }
    if (result.error) {
        LogError("Purchase has been failed! Product: '" + result.productId + "', PurchaseFailureReason: " + ErrorJson(*result.error));
        if (events != nullptr) events->FirePurchaseFailEvent(result.productId);
        co_return;
    }
    PurchasableItem* found = FindByStoreKey(result.productId);
    // An unknown product is reported as failed but not finished, so the store is never told that
    // it was delivered.
    if (found == nullptr) {
        LogError("ProcessPurchase: FAIL. Unrecognized product: '" + result.productId + "'");
        if (events != nullptr) events->FirePurchaseFailEvent(result.productId);
        co_return;
    }
    Engine::Ref<PurchasableItem> item(found);
    // Not CanPurchase: an owned once-only product would never let it pass.
    auto grantable = Engine::Async::WaitUntil(
        [item] {
            const PurchasableItem* waiting = item.Get();
            const Storage::LocalDatabase* database = Storage::LocalDatabase::Instance;
            // A destroyed item ends the wait instead of blocking it forever. While saving is
            // disabled a grant could not be kept, so the purchase waits for that as well.
            return waiting == nullptr || (waiting->ReadyToGrant() && !database->DisableSaving);
        },
        GetCancellationTokenOnDestroy());
    co_await grantable;
    // Fetched again because the item may have been destroyed during the wait.
    PurchasableItem* product = item.Get();
    if (product == nullptr) co_return;  // unfinished: delivered again at the next start
    bool granted = false;
    try {
        GrantedTransactions record(*Storage::LocalDatabase::Instance);
        // Covers a stop between saving and finishing: the purchase comes back with the same id, is
        // found here, and only the finishing is made up for.
        if (record.Contains(result.transactionId)) {
            Log("Transaction " + result.transactionId + " of '" + result.productId + "' was granted before; finished.");
            Finish(result.transactionId);
        } else if (product->IsOwned()) {
            // A different transaction for something already owned is closed as well, or it would
            // come back at each start.
            Log("'" + result.productId + "' is owned already; finished without a grant.");
            Finish(result.transactionId);
        } else if (GrantAndRecord(*product, result.transactionId)) {
            granted = true;
            Finish(result.transactionId);
        } else {
            LogError("The grant of '" + result.productId + "' was not saved; it comes again at the next start.");
        }
    } catch (const std::exception& failure) {
        // Left unfinished: the next start finds it recorded or grants it then.
        LogError("The grant of '" + result.productId + "' failed: " + failure.what());
    }
    // The events are fired only after a saved grant. In the other outcomes that reach this point
    // no event follows, so the loading screen is closed here directly.
    if (granted && events != nullptr) {
        events->FirePurchaseEvent(*product);
        events->FirePostPurchaseEvent(product->storeKey, initiated);
    } else if (GameSceneManager::Instance != nullptr) {
        GameSceneManager::Instance->DisableLoadingScreen();
    }
    if (initiated) PurchaseInitiated = false;
}

bool PurchasableItemManager::GrantAndRecord(PurchasableItem& item, const std::string& transactionId) {
    Storage::LocalDatabase& database = *Storage::LocalDatabase::Instance;
    {
        // The inner block sets where the commit ends: the id and the item's effects are written
        // inside it, so one is not saved without the other.
        Storage::LocalDatabase::Transaction commit(database);
        GrantedTransactions(database).Add(transactionId);
        item.OnPurchase();
    }
    // Read after the block has closed, so it shows what the commit really kept. On false the
    // caller leaves the transaction unfinished.
    const bool kept = GrantedTransactions(database).Contains(transactionId);
    if (kept) Log("Granted '" + item.storeKey + "', transaction " + transactionId + ".");
    return kept;
}

// The membership is refreshed for each finished transaction, including those closed without a
// grant, and even if the store is gone.
void PurchasableItemManager::Finish(const std::string& transactionId) {
    if (Services::StoreService* store = Store()) store->FinishTransaction(transactionId);
    if (GalaxyClubSubscriptionManager::Instance != nullptr) GalaxyClubSubscriptionManager::Instance->RefreshMembership();
}

void PurchasableItemManager::PlayConfettiEffect() {
    if (IAPVisualEffects* confetti = visualEffects.Get()) confetti->PlayConfettiEffect();
}

}  // namespace Ondara::IAP::Common
