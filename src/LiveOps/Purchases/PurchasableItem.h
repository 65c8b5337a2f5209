#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "LiveOps/Purchases/PurchasableItemType.h"

namespace Ondara::IAP::Common {

// One real-money product: sold under its store key, priced by the store,
// granted by OnPurchase once a purchase of it has completed.
class PurchasableItem : public Engine::Behaviour {
public:
    std::string name;
    std::string storeKey;
    PurchasableItemType itemType = PurchasableItemType::GEM_OFFER;
    std::string itemSprite;

    std::string PriceText;
    double Price = 0;

    virtual void OnInitialize(double price, const std::string& priceText);
    // The grant; defers itself while CanPurchase is false.
    virtual void OnPurchase() = 0;
    // The price, or the no-connection text while the store has none, on the
    // product's own label; nothing in the loading scene.
    void UpdatePriceTexts();
    Engine::Task<void> WaitAndPurchase();
    // Whether a grant may run now: ReadyToGrant, and for a product owned once, not owned.
    virtual bool CanPurchase() const { return ReadyToGrant(); }
    // The game scene and its managers are there, more than a second of game
    // time has passed, and what the product's grant needs is set up.
    virtual bool ReadyToGrant() const;
    // Whether the player holds this once-only product already.
    virtual bool IsOwned() const { return false; }
    // Whether the store may be asked for it now (the gem collector needs gems to pay out).
    virtual bool AcceptsPurchase() const { return true; }
    virtual void UpdatePriceTexts(const std::string& text) { (void)text; }

protected:
    void Start() override { UpdatePriceTexts(); }
};

}  // namespace Ondara::IAP::Common
