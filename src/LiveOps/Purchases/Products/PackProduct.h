#pragma once

#include "LiveOps/Purchases/Products/PackGrant.h"
#include "LiveOps/Purchases/PurchasableItem.h"

namespace Ondara::IAP::Common::PurchasableItems {

// A product whose grant is its row of the catalogue: its gems (reported as
// ("iap", name)), its steps in order, then the open panels closed for packs.
class PackProduct : public PurchasableItem {
public:
    explicit PackProduct(PackGrant grant) : grant(std::move(grant)) {}

    void OnPurchase() override;
    // The boost catalogue too, for a grant that gives a boost.
    bool ReadyToGrant() const override;

private:
    PackGrant grant;
};

// The two products that are owned once: their grant runs only while not
// owned, and once owned (or bought) they show the "iap_active" text.
class OwnedOnceProduct : public PackProduct {
public:
    using PackProduct::PackProduct;

    void OnInitialize(double price, const std::string& priceText) override;
    void OnPurchase() override;
    bool CanPurchase() const override { return ReadyToGrant() && !IsOwned(); }

private:
    Engine::Task<void> InitializeIAPPriceText();
};

}  // namespace Ondara::IAP::Common::PurchasableItems
