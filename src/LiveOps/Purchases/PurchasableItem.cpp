/*
 * Keeps the price the store reports for a product, shows it on the product's label, and holds back
 * a grant until the game can take it. OnInitialize stores the price before refreshing the label,
 * and WaitAndPurchase polls CanPurchase before it calls the product's OnPurchase.
 */
#include "LiveOps/Purchases/PurchasableItem.h"

#include "Economy/Silo/GameSiloManager.h"
#include "Engine/Async/Async.h"
#include "Engine/Time/Time.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "LiveOps/Shop/PurchasableItemManager.h"
#include "LiveOps/Shop/UFOMarket.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara::IAP::Common {

void PurchasableItem::OnInitialize(double price, const std::string& priceText) {
    Price = price;
    PriceText = priceText;
    UpdatePriceTexts();
}

void PurchasableItem::UpdatePriceTexts() {
    if (SceneHelper::IsLoadingScene()) return;
    UpdatePriceTexts(PriceText.empty() ? LocalizationFacade::GetText("ufostore_nointernet") : PriceText);
}

Engine::Task<void> PurchasableItem::WaitAndPurchase() {
    // The product can be destroyed while this coroutine is suspended, so from here on it is
    // reached through the reference and checked again after the wait, not through this.
    Engine::Ref<PurchasableItem> self(this);
    try {
        auto ready = Engine::Async::WaitUntil([self] { return self.Get() != nullptr && self.Get()->CanPurchase(); },
                                              GetCancellationTokenOnDestroy());
        co_await ready;
    } catch (const Engine::OperationCanceledException&) {
        co_return;  // the product went with its scene
    }
    if (PurchasableItem* item = self.Get()) item->OnPurchase();
}

bool PurchasableItem::ReadyToGrant() const {
    // Each instance is tested before it is used, so the order of the conditions matters:
    // eventManager is read only once the manager is known to exist.
    const PurchasableItemManager* manager = PurchasableItemManager::Instance;
    const Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    return SceneHelper::IsGameScene() && manager != nullptr && manager->eventManager.Get() != nullptr && store != nullptr &&
           store->IsStorageInitialized() && GameSiloManager::Instance != nullptr && UFOMarket::Instance != nullptr &&
           SpecialEventManager::Instance != nullptr && Engine::Time::time() > 1;
}

}  // namespace Ondara::IAP::Common
