#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Time/DateTime.h"

namespace Services {

enum class StoreProductKind { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

// One product as the store sells it.
struct StoreProduct {
    std::string id;
    float price = 0;
    std::string localizedPriceText;
    std::string title;
    StoreProductKind kind = StoreProductKind::CONSUMABLE;
};

// Why a purchase did not go through.
struct StorePurchaseError {
    std::string message;
    int code = 0;
    std::string underlyingMessage;
    std::string readableCode;
};

// The outcome of one purchase, or a purchase the store delivers again.
// transactionId is set only for a completed purchase.
struct StorePurchaseResult {
    std::string productId;
    std::string transactionId;
    bool userCancelled = false;
    std::optional<StorePurchaseError> error;
};

// A non-consumable the player owns, or a subscription with its end (UTC).
struct StoreEntitlement {
    std::string productId;
    std::string transactionId;
    std::optional<Engine::DateTime> expiresUtc;
};

// The app store's billing library, as the game uses it. Every callback comes
// on the main thread from the frame loop. A completed purchase stays
// unfinished, and is delivered again at the next start, until
// FinishTransaction is called for it: the game does so only once the grant is
// saved.
class StoreService {
public:
    using PurchaseCallback = std::function<void(const StorePurchaseResult&)>;

    virtual ~StoreService() = default;

    virtual bool IsReady() const = 0;
    // In the store's order; empty until ready.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // Asks the player and calls back once (completed, cancelled or failed).
    virtual void Purchase(const std::string& productId, PurchaseCallback callback) = 0;
    // Completed purchases not yet finished: those of an earlier run and those
    // made outside the game. Each is listed until it is finished.
    virtual std::vector<StorePurchaseResult> PendingPurchases() const = 0;
    // Acknowledges (non-consumable, subscription) or consumes the purchase.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    // Owned non-consumables and subscriptions, expired ones included.
    virtual std::vector<StoreEntitlement> OwnedEntitlements() const = 0;
};

}  // namespace Services
