/*
 * Turns a store key into a catalogue item by way of the real-money product's name, then either
 * shows that item in a box cloned into the caller's object or buys it directly.
 */
#include "LiveOps/Shop/ShopItemBoxes.h"

#include <algorithm>
#include <memory>

#include "Engine/UI/RectTransform.h"
#include "LiveOps/Shop/ItemBoxView.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "LiveOps/Shop/ShopProducts.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"

namespace Ondara::Shop {

namespace {

// Null while the catalogue is absent or not yet initialized, and for a key no product has; both
// callers treat that as nothing to sell.
std::shared_ptr<PurchasableShopItem> ItemSoldAs(const std::string& storeKey) {
    const PurchasableShopItemController* catalogue = PurchasableShopItemController::Instance;
    const auto product = ShopProducts::ByStoreKey(storeKey);
    if (catalogue == nullptr || !catalogue->IsInitialized || !product) return nullptr;
    return catalogue->FindItem(product->name);
}

}  // namespace

bool ShopItemBoxes::ShowItemBox(Engine::GameObject& parent, const std::string& storeKey, std::function<void()> buy) {
    const ShopUIAssetsController* assets = ShopUIAssetsController::Instance;
    auto item = ItemSoldAs(storeKey);
    if (item == nullptr || assets == nullptr || !assets->ItemBoxView) return false;
    ItemBoxView* box = Engine::Instantiate(assets->ItemBoxView.Get(), parent.transform());
    // The box grows to the room the offer gives it.
    const Engine::Vector2 room = Engine::RectTransform::Of(&parent)->size();
    const Engine::Vector2 size = Engine::RectTransform::Of(box->gameObject())->size();
    // The smaller ratio keeps the whole box inside: a room of 300 by 200 and a box of 200 by 100
    // give min(1.5, 2) = 1.5.
    const float scale = std::min(room.x / size.x, room.y / size.y);
    if (scale > 0) box->transform()->SetLocalScale({scale, scale, 1});
    box->SetData(std::move(item), true, -1);
    box->buyInstead = std::move(buy);
    return true;
}

void ShopItemBoxes::BuyItem(const std::string& storeKey) {
    if (auto item = ItemSoldAs(storeKey)) item->Buy();
}

}  // namespace Ondara::Shop
