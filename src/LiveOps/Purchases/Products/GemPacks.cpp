/*
 * Gives each gem pack its fixed gem amount, with no further steps and without closing the open
 * panels.
 */
#include "LiveOps/Purchases/Products/GemPacks.h"

#include "LiveOps/Rewards/UfoBank.h"

namespace Ondara::IAP::Common::PurchasableItems {

using Kind = GrantStep::Kind;

BoxOfDiamonds::BoxOfDiamonds() : PackProduct({6000, {}, false}) {}
DiamondsPile::DiamondsPile() : PackProduct({1500, {}, false}) {}
SpaceCart::SpaceCart() : PackProduct({25000, {}, false}) {}
RocketOfDiamonds::RocketOfDiamonds() : PackProduct({65000, {}, false}) {}
HouseOfDiamonds::HouseOfDiamonds() : PackProduct({100000, {}, false}) {}
ElderOfDiamonds::ElderOfDiamonds() : PackProduct({200000, {}, false}) {}
// Zero gems makes PackProduct skip its own credit; the payout step does the work.
GemCollector::GemCollector() : PackProduct({0, {{Kind::COLLECTOR_PAYOUT}}, false}) {}

// Without a bank in the scene the purchase is refused.
bool GemCollector::AcceptsPurchase() const { return UfoBank::Instance != nullptr && UfoBank::Instance->CanPurchaseGatheredGem(); }

}  // namespace Ondara::IAP::Common::PurchasableItems
