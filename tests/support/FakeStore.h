/*
 * Splits a purchase into two steps: Purchase notes the product and keeps the callback, then the
 * test picks the outcome, which Answer delivers. Completing a purchase does not add it to pending;
 * the test fills that list itself, and FinishTransaction removes from it.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Resources.h"
#include "Services/Store/StoreService.h"

namespace Testing {

// A store the test answers for: ready or not, the game's catalogue, each
// purchase held until Complete, Cancel or Fail, pending purchases and
// entitlements as set, and every finished transaction recorded.
class FakeStore : public Services::StoreService {
public:
    // Each product becomes a consumable, whatever its entry says. An entry lacking one of the
    // fields read here makes at() throw.
    static std::shared_ptr<FakeStore> WithCatalogue() {
        auto store = std::make_shared<FakeStore>();
        const auto document = nlohmann::json::parse(*Engine::Resources::LoadText("Ondara/Store/catalogue"));
        for (const auto& entry : document.at("products")) {
            store->products.push_back({entry.at("id"), entry.at("price").get<float>(), entry.at("priceText"), entry.at("title"),
                                       Services::StoreProductKind::CONSUMABLE});
        }
        return store;
    }

    bool IsReady() const override { return ready; }
    const std::vector<Services::StoreProduct>& Products() const override { return products; }
    void Purchase(const std::string& productId, PurchaseCallback callback) override {
        asked.push_back(productId);
        // Only one callback is held: a second Purchase before an answer replaces the first, which
        // is then never called.
        waiting = std::move(callback);
    }
    std::vector<Services::StorePurchaseResult> PendingPurchases() const override { return pending; }
    void FinishTransaction(const std::string& transactionId) override {
        // Recorded even when no pending purchase has this id.
        finished.push_back(transactionId);
        std::erase_if(pending, [&](const auto& p) { return p.transactionId == transactionId; });
    }
    std::vector<Services::StoreEntitlement> OwnedEntitlements() const override { return entitlements; }

    bool Asking() const { return static_cast<bool>(waiting); }
    void Complete(const std::string& transactionId, std::optional<std::string> productId = std::nullopt) {
        // Passing productId answers for another product than the one asked. asked.back() is
        // evaluated either way, so a Purchase must have come before.
        Answer({productId.value_or(asked.back()), transactionId, false, std::nullopt});
    }
    void Cancel() { Answer({asked.back(), "", true, std::nullopt}); }
    void Fail(int code, const std::string& message) {
        Answer({asked.back(), "", false, Services::StorePurchaseError{message, code, "", "Failed"}});
    }
    void Answer(const Services::StorePurchaseResult& result) {
        // The callback is moved out and the slot cleared before the call, so it may start another
        // Purchase without that one's callback being wiped. A second answer to the same purchase
        // does nothing.
        PurchaseCallback callback = std::move(waiting);
        waiting = nullptr;
        if (callback) callback(result);
    }

    bool ready = true;
    std::vector<Services::StoreProduct> products;
    std::vector<Services::StorePurchaseResult> pending;
    std::vector<Services::StoreEntitlement> entitlements;
    std::vector<std::string> asked;
    std::vector<std::string> finished;

private:
    PurchaseCallback waiting;
};

}  // namespace Testing
