/*
 * Looks products up by store key for the event panels, which thereby need not handle the item
 * manager themselves. PriceText and Buy share one lookup.
 */
#include "LiveOps/SpecialEvents/EventProductSeam.h"

#include "Engine/Platform/Log.h"
#include "Engine/Text/TextUtil.h"
#include "LiveOps/Shop/PurchasableItemManager.h"

namespace Ondara::EventProductSeam {

namespace {

// Null means either that no manager exists yet or that no item has the key; callers treat both
// alike.
IAP::Common::PurchasableItem* Item(const std::string& storeKey) {
    const PurchasableItemManager* manager = PurchasableItemManager::Instance;
    return manager != nullptr ? manager->FindByStoreKey(storeKey) : nullptr;
}

}  // namespace

std::optional<std::string> PriceText(const std::string& storeKey) {
    const IAP::Common::PurchasableItem* item = Item(storeKey);
    return item != nullptr ? std::optional(item->PriceText) : std::nullopt;
}

void Buy(const std::string& storeKey) {
    IAP::Common::PurchasableItem* item = Item(storeKey);
    if (item == nullptr) {
        Engine::Log::Warning(Engine::Text::Concat({"[SpecialEvent] No product is sold as '", storeKey, "'."}));
        return;
    }
    // A found item proves that the manager exists, so Instance needs no second check.
    PurchasableItemManager::Instance->BuyItem(item);
}

}  // namespace Ondara::EventProductSeam
