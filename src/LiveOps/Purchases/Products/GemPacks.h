#pragma once

#include "LiveOps/Purchases/Products/PackProduct.h"

namespace Ondara::IAP::Common::PurchasableItems {

// The plain gem packs and the gem collector's payout.
class BoxOfDiamonds final : public PackProduct { public: BoxOfDiamonds(); };
class DiamondsPile final : public PackProduct { public: DiamondsPile(); };
class SpaceCart final : public PackProduct { public: SpaceCart(); };
class RocketOfDiamonds final : public PackProduct { public: RocketOfDiamonds(); };
class HouseOfDiamonds final : public PackProduct { public: HouseOfDiamonds(); };
class ElderOfDiamonds final : public PackProduct { public: ElderOfDiamonds(); };

class GemCollector final : public PackProduct {
public:
    GemCollector();
    // Nothing to pay out below one gathered gem: not sold then.
    bool AcceptsPurchase() const override;
};

}  // namespace Ondara::IAP::Common::PurchasableItems
