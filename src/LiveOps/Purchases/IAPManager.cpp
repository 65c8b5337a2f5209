/*
 * Turns a store key into a purchase through the item manager, and does nothing while no such
 * manager exists.
 */
#include "LiveOps/Purchases/IAPManager.h"

#include "LiveOps/Shop/PurchasableItemManager.h"

namespace Ondara::IAP::Common {

void IAPManager::BuyProductID(const std::string& productId) {
    PurchasableItemManager* manager = PurchasableItemManager::Instance;
    if (manager == nullptr) return;
    manager->BuyItem(&manager->GetPurchasableItem(productId));
}

}  // namespace Ondara::IAP::Common
