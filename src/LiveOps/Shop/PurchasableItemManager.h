#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Economy/Views/ShopEffectsView.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/PersistentSingleton.h"
#include "Engine/Core/Ref.h"
#include "LiveOps/Purchases/IAPEventManager.h"
#include "LiveOps/Purchases/IAPVisualEffects.h"
#include "LiveOps/Purchases/PurchasableItem.h"
#include "Services/Store/StoreService.h"

namespace Ondara::IAP::Common {

// The real-money products: binds each to the store product sold under its
// store key, starts purchases and grants completed ones exactly once. A
// purchase is finished at the store only after its grant is saved, together
// with its transaction id, so a kill at any moment delivers it again at the
// next start and the recorded id keeps it from being granted twice.
class PurchasableItemManager : public Engine::PersistentSingleton<PurchasableItemManager, ShopEffectsView> {
public:
    std::vector<Engine::Ref<PurchasableItem>> purchasableItems;
    // Only the items whose store key the store sells.
    std::vector<std::pair<Engine::Ref<PurchasableItem>, Services::StoreProduct>> purchasableItemPackages;
    Engine::Ref<Events::IAPEventManager> eventManager;
    Engine::Ref<IAPVisualEffects> visualEffects;

    bool IsInitialized = false;
    bool PurchaseInitiated = false;

    static constexpr const char* LOG_PREFIX = "[PurchasableItemManager] ";

    void BuyItem(PurchasableItem* item);
    // Raise std::out_of_range when no item has that store key, or that name.
    PurchasableItem& GetPurchasableItem(const std::string& key) const;
    PurchasableItem& GetPurchasableItemByName(const std::string& itemName) const;
    // The first item with that store key, or none.
    PurchasableItem* FindByStoreKey(const std::string& key) const;
    // The completion callback of every purchase; does not wait.
    void ProcessPurchase(const Services::StorePurchaseResult& result);
    // Grants a completed purchase once every condition holds, then finishes it.
    Engine::Task<void> ProcessPurchaseAsync(Services::StorePurchaseResult result, bool initiated);

    void PlayConfettiEffect() override;

    // The store of this runtime; none: purchases never become possible.
    static void UseStore(std::shared_ptr<Services::StoreService> store);
    static Services::StoreService* Store();

protected:
    void Start() override;

private:
    Engine::Task<void> InitializeItems();
    void BindItems(Services::StoreService& store);
    void DeliverPending(Services::StoreService& store);
    const Services::StoreProduct* PackageOf(const PurchasableItem& item) const;
    // Grants and records the transaction in one commit; false when the key
    // store did not keep it (then the store is not told either).
    bool GrantAndRecord(PurchasableItem& item, const std::string& transactionId);
    void Finish(const std::string& transactionId);
};

}  // namespace Ondara::IAP::Common

namespace Ondara {
using IAP::Common::PurchasableItemManager;
}
