#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Services/Store/StoreLedger.h"
#include "Services/Store/StoreService.h"

namespace Services {

class LocalStoreService;

// Puts the store's purchase sheet on screen; its Buy and Cancel buttons call
// LocalStoreService::Answer.
class LocalStoreSheetPresenter {
public:
    virtual ~LocalStoreSheetPresenter() = default;
    virtual void Present(LocalStoreService& store, const StoreProduct& product) = 0;
    virtual void Dismiss() = 0;
};

// The desktop's app store: the catalogue of products from a JSON resource,
// a purchase sheet the player answers with Buy or Cancel, and its ledger in
// the data folder. A bought product is recorded as unfinished before the
// game hears of it, so a purchase the game has not finished is delivered
// again at the next start, as a phone's store does.
class LocalStoreService final : public StoreService {
public:
    struct Settings {
        std::filesystem::path ledgerFile;  // empty: nothing kept (tests)
        bool autoBuy = false;              // answer every sheet with Buy
        std::vector<std::string> deliver;  // purchases made outside the game
        double subscriptionDays = 30;
    };

    // Error codes, as a phone's billing library numbers them.
    static constexpr int ERROR_UNAVAILABLE = 4;
    static constexpr int ERROR_BUSY = 5;
    static constexpr int ERROR_LEDGER = 6;

    explicit LocalStoreService(Settings settings);
    // Reads the catalogue (JSON: {"products": [{"id", "title", "price",
    // "priceText", "kind"}]}) and the ledger and
    // records the outside purchases; ready afterwards. A catalogue that cannot
    // be read leaves the store not ready (logged).
    void Start(const std::string& catalogueText);

    bool IsReady() const override { return ready; }
    const std::vector<StoreProduct>& Products() const override { return products; }
    void Purchase(const std::string& productId, PurchaseCallback callback) override;
    std::vector<StorePurchaseResult> PendingPurchases() const override;
    void FinishTransaction(const std::string& transactionId) override;
    std::vector<StoreEntitlement> OwnedEntitlements() const override;

    void SetPresenter(LocalStoreSheetPresenter* value) { presenter = value; }
    LocalStoreSheetPresenter* currentPresenter() const { return presenter; }
    bool IsAsking() const { return asking.has_value(); }
    // The sheet's answer.
    void Answer(bool buy);

private:
    struct Asking {
        StoreProduct product;
        PurchaseCallback callback;
    };

    const StoreProduct* FindProduct(const std::string& productId) const;
    void Complete(const StoreProduct& product, const PurchaseCallback& callback);
    std::string NewTransactionId() const;
    bool SaveLedger() const;

    Settings settings;
    std::vector<StoreProduct> products;
    StoreLedger ledger;
    std::optional<Asking> asking;
    LocalStoreSheetPresenter* presenter = nullptr;
    bool ready = false;
    mutable std::mt19937_64 generator{std::random_device{}()};
    // What a deferred answer holds on to: gone with the store.
    std::shared_ptr<LocalStoreService*> self = std::make_shared<LocalStoreService*>(this);
};

}  // namespace Services
