/*
 * Plays a store on the desktop: it sells products from a JSON catalogue and keeps purchases in a
 * ledger. Start loads both and opens the store; Purchase then sets asking, and Answer ends it
 * through a cancelled result or Complete. A completed purchase stays in ledger.unfinished until
 * FinishTransaction removes it and, by product kind, records ownership or a subscription period.
 * Changes to the ledger are undone in memory when they cannot be saved, so memory and file do not
 * drift apart.
 */
#include "Services/Store/LocalStoreService.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "Engine/Async/MainThread.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Clock.h"

namespace Services {

namespace {

constexpr const char* LOG_PREFIX = "[Store] ";

std::optional<StoreProductKind> KindFrom(const std::string& text) {
    if (text == "consumable") return StoreProductKind::CONSUMABLE;
    if (text == "non_consumable") return StoreProductKind::NON_CONSUMABLE;
    if (text == "subscription") return StoreProductKind::SUBSCRIPTION;
    return std::nullopt;
}

// Throws on bad JSON, a missing required field or a wrong type; Start catches this and sells
// nothing.
std::vector<StoreProduct> ParseCatalogue(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    const auto& list = document.at("products");
    std::vector<StoreProduct> products;
    for (const auto& entry : list) {
        StoreProduct product;
        product.id = entry.at("id").get<std::string>();
        product.price = entry.at("price").get<float>();
        product.localizedPriceText = entry.at("priceText").get<std::string>();
        // The title is the one optional field; without it the id is shown.
        product.title = entry.value("title", product.id);
        const auto kind = KindFrom(entry.at("kind").get<std::string>());
        // One entry with an unknown kind or an empty id rejects the whole catalogue, not just that
        // entry.
        if (!kind || product.id.empty()) throw std::runtime_error("product " + product.id + " has no known kind");
        product.kind = *kind;
        products.push_back(std::move(product));
    }
    return products;
}

}  // namespace

LocalStoreService::LocalStoreService(Settings value) : settings(std::move(value)) {}

void LocalStoreService::Start(const std::string& catalogueText) {
    try {
        products = ParseCatalogue(catalogueText);
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "The product catalogue cannot be read (" + failure.what() +
                           "); the store stays closed.");
        // With no products, FindProduct returns null and Purchase answers ERROR_UNAVAILABLE.
        products.clear();
        return;
    }
    if (!settings.ledgerFile.empty()) ledger = StoreLedger::Load(settings.ledgerFile);
    int delivered = 0;
    for (const std::string& productId : settings.deliver) {
        if (FindProduct(productId) == nullptr) {
            Engine::Log::Error(std::string(LOG_PREFIX) + "No product '" + productId + "' to deliver; skipped.");
            continue;
        }
        ledger.unfinished.push_back({NewTransactionId(), productId, Engine::Clock::UtcNow()});
        ++delivered;
    }
    if (delivered > 0) {
        if (!SaveLedger()) {
            // Takes back exactly the entries added above, which are the last ones: with 5
            // unfinished of which 3 are new, 2 remain.
            ledger.unfinished.resize(ledger.unfinished.size() - static_cast<std::size_t>(delivered));
            delivered = 0;
        }
        Engine::Log::Info(std::string(LOG_PREFIX) + std::to_string(delivered) + " purchases made outside the game recorded.");
    }
    // Cleared so that another Start does not deliver the same purchases twice.
    settings.deliver.clear();
    ready = true;
}

// The pointer leads into products and is valid only until Start replaces or clears that list.
const StoreProduct* LocalStoreService::FindProduct(const std::string& productId) const {
    const auto found = std::find_if(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == productId; });
    return found != products.end() ? &*found : nullptr;
}

void LocalStoreService::Purchase(const std::string& productId, PurchaseCallback callback) {
    const StoreProduct* product = FindProduct(productId);
    if (!ready || product == nullptr || asking) {
        // Inside this branch, a ready store and a known product leave an open question as the only
        // cause.
        const bool busy = ready && product != nullptr;
        StorePurchaseResult result{productId, "", false, StorePurchaseError{}};
        result.error->code = busy ? ERROR_BUSY : ERROR_UNAVAILABLE;
        result.error->readableCode = busy ? "ExistingPurchasePending" : "ProductUnavailable";
        result.error->message = busy ? "Another purchase is in progress." : "The product is not sold.";
        if (callback) callback(result);
        return;
    }
    // Set before anyone is asked, since Answer does nothing without it. The product is copied, so
    // the question does not depend on the catalogue list.
    asking = Asking{*product, std::move(callback)};
    if (presenter != nullptr && !settings.autoBuy) {
        presenter->Present(*this, asking->product);
        return;
    }
    // Scripted play buys; with nobody to ask (headless) the sheet is cancelled.
    // Either way the answer comes on a later frame, as a real store's does.
    const bool buy = settings.autoBuy;
    // The task holds only a weak pointer, so it does nothing if the store's self pointer is gone
    // by the time it runs.
    Engine::MainThread::Post([weak = std::weak_ptr<LocalStoreService*>(self), buy] {
        if (const auto store = weak.lock()) (*store)->Answer(buy);
    });
}

void LocalStoreService::Answer(bool buy) {
    // A second answer to the same question, such as a double click, ends here.
    if (!asking) return;
    Asking answered = std::move(*asking);
    // Cleared before the callback runs, so the callback may start the next purchase without
    // getting ERROR_BUSY.
    asking.reset();
    if (presenter != nullptr) presenter->Dismiss();
    if (!buy) {
        StorePurchaseResult result{answered.product.id, "", true, std::nullopt};
        if (answered.callback) answered.callback(result);
        return;
    }
    Complete(answered.product, answered.callback);
}

void LocalStoreService::Complete(const StoreProduct& product, const PurchaseCallback& callback) {
    StorePurchaseResult result{product.id, NewTransactionId(), false, std::nullopt};
    ledger.unfinished.push_back({result.transactionId, product.id, Engine::Clock::UtcNow()});
    // Recorded before the game hears of it: a purchase is never lost.
    if (!SaveLedger()) {
        // The new entry is still the last one, so this removes just the purchase that failed.
        ledger.unfinished.pop_back();
        // No id is handed out for a purchase that is not in the ledger.
        result.transactionId.clear();
        result.error = StorePurchaseError{"The purchase could not be recorded.", ERROR_LEDGER, "", "LedgerNotWritten"};
    }
    if (callback) callback(result);
}

// Gives unfinished entries the same form as a successful purchase, so the caller can grant them
// and then call FinishTransaction with their ids.
std::vector<StorePurchaseResult> LocalStoreService::PendingPurchases() const {
    std::vector<StorePurchaseResult> pending;
    for (const auto& entry : ledger.unfinished) pending.push_back({entry.productId, entry.transactionId, false, std::nullopt});
    return pending;
}

void LocalStoreService::FinishTransaction(const std::string& transactionId) {
    const auto found = std::find_if(ledger.unfinished.begin(), ledger.unfinished.end(),
                                    [&](const StoreLedger::Transaction& t) { return t.transactionId == transactionId; });
    // An unknown or already finished id changes nothing, so finishing twice does no harm.
    if (found == ledger.unfinished.end()) return;
    // Copied because the erase below makes found invalid, while the product id and time are still
    // needed.
    const StoreLedger::Transaction finished = *found;
    const StoreLedger before = ledger;
    ledger.unfinished.erase(found);
    const StoreProduct* product = FindProduct(finished.productId);
    // A product no longer in the catalogue counts as consumable: its transaction is finished, but
    // no ownership is recorded.
    const StoreProductKind kind = product != nullptr ? product->kind : StoreProductKind::CONSUMABLE;
    if (kind == StoreProductKind::NON_CONSUMABLE) {
        const bool owned = std::any_of(ledger.owned.begin(), ledger.owned.end(),
                                       [&](const StoreLedger::Entitlement& e) { return e.productId == finished.productId; });
        // One entry per product: buying it again keeps the first transaction id.
        if (!owned) ledger.owned.push_back({finished.productId, finished.transactionId, std::nullopt});
    } else if (kind == StoreProductKind::SUBSCRIPTION) {
        // The period runs from the purchase, not from this call: with subscriptionDays at 30,
        // finishing five days late leaves 25. Each purchase adds its own entry, and periods are
        // not joined.
        ledger.subscriptions.push_back(
            {finished.productId, finished.transactionId, finished.purchasedUtc.AddDays(settings.subscriptionDays)});
    }
    // Not written: it stays unfinished and comes again at the next start.
    if (!SaveLedger()) ledger = before;
}

std::vector<StoreEntitlement> LocalStoreService::OwnedEntitlements() const {
    std::vector<StoreEntitlement> entitlements;
    for (const auto& entry : ledger.owned) entitlements.push_back({entry.productId, entry.transactionId, std::nullopt});
    // Listed without a look at the clock, so the caller must compare expiresUtc to learn whether a
    // subscription still runs.
    for (const auto& entry : ledger.subscriptions) entitlements.push_back({entry.productId, entry.transactionId, entry.expiresUtc});
    return entitlements;
}

std::string LocalStoreService::NewTransactionId() const {
    // Random, not counted: ids stay unique even when the ledger is deleted.
    char text[40];
    // Padded to 16 hex digits, so 255 ends in 00000000000000ff; the 24 characters and the closing
    // zero fit in the buffer.
    std::snprintf(text, sizeof text, "desktop-%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// Without a ledger file this reports success, so purchases work but last only as long as this
// object.
bool LocalStoreService::SaveLedger() const { return settings.ledgerFile.empty() || ledger.Save(settings.ledgerFile); }

}  // namespace Services
