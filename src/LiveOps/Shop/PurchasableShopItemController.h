#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/SceneSingleton.h"
#include "LiveOps/Shop/PurchasableShopItem.h"

namespace Ondara::Shop {

// The shop's catalogue: real-money products, boosts and research in one list,
// built once the products, the cell templates and the boosts are ready.
class PurchasableShopItemController : public Engine::SceneSingleton<PurchasableShopItemController> {
public:
    std::vector<std::shared_ptr<PurchasableShopItem>> Items;
    // Null when the store has no such product.
    std::shared_ptr<PurchasableShopItem> PremiumMembershipItem;
    std::shared_ptr<PurchasableShopItem> GemVaultItem;
    bool IsInitialized = false;

    // The first item of that name; std::out_of_range when there is none.
    std::shared_ptr<PurchasableShopItem> GetItem(const std::string& id) const;
    // The same, or null.
    std::shared_ptr<PurchasableShopItem> FindItem(const std::string& id) const;

protected:
    void Start() override;

private:
    Engine::Task<void> StartWhenReady();
    void InitializeItems();
    std::shared_ptr<PurchasableShopItem> AddProduct(const std::string& storeKey, const char* description,
                                                    PurchasableShopItemType type);
    void InitializeGemOffers();
    void InitializeFiatUpgrades();
    void InitializeBoosts();
    void InitializeAdvancedUpgrades();
    void InitializeBasicUpgrades();
};

}  // namespace Ondara::Shop
