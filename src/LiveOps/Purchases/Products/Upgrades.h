/*
 * Declares the turret, solar panel, turret-with-gems and membership products; the two based on
 * OwnedOnceProduct answer IsOwned from stored data, while the other two are plain packs without a
 * check of their own here.
 */
#pragma once

#include "LiveOps/Purchases/Products/PackProduct.h"

namespace Ondara::IAP::Common::PurchasableItems {

class MeteorTurret final : public OwnedOnceProduct {
public:
    MeteorTurret();
    bool IsOwned() const override;
    // The turret panel's buy button.
    void UpdatePriceTexts(const std::string& text) override;
    using PurchasableItem::UpdatePriceTexts;
};

class AdvancedSolarPanel final : public OwnedOnceProduct {
public:
    AdvancedSolarPanel();
    bool IsOwned() const override;
};

class Turret50kGems final : public PackProduct { public: Turret50kGems(); };
class PremiumMembership final : public PackProduct { public: PremiumMembership(); };

}  // namespace Ondara::IAP::Common::PurchasableItems
