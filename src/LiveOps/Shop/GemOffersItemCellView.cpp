/*
 * Rebuilds the list of gem packs on each SetData: clears the old boxes, makes one for each offered
 * product the catalogue knows, then fits the cell's height to them. The item passed in is not
 * used, since the packs come from ShopProducts.
 */
#include "LiveOps/Shop/GemOffersItemCellView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "LiveOps/Shop/ItemBoxView.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "LiveOps/Shop/ShopProducts.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"

namespace Ondara::Shop {

void GemOffersItemCellView::OnCloned(const Engine::CloneMap& map) {
    headerRectTransform = map.Map(headerRectTransform);
    itemsParentObject = map.Map(itemsParentObject);
}

Engine::Task<void> GemOffersItemCellView::SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) {
    (void)dataIndex;
    (void)shopItem;
    Engine::RectTransform* parent = itemsParentObject.Get();
    const ShopUIAssetsController* assets = ShopUIAssetsController::Instance;
    const PurchasableShopItemController* catalogue = PurchasableShopItemController::Instance;
    // Checked before anything is removed, so a missing piece leaves the present boxes in place.
    if (parent == nullptr || assets == nullptr || !assets->GemItemBoxView || catalogue == nullptr) co_return;
    for (int i = parent->transform()->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* old = parent->transform()->GetChild(i)->gameObject();
        // Destruction waits for the frame's end, so the old box is hidden now and does not show
        // beside its replacement.
        old->SetActive(false);
        Engine::Destroy(old);
    }
    for (const ShopProduct& product : ShopProducts::GemOffers()) {
        auto item = catalogue->FindItem(product.name);
        if (item == nullptr) continue;
        ItemBoxView* box = Engine::Instantiate(assets->GemItemBoxView.Get(), parent->transform());
        box->gameObject()->SetName(product.storeKey);
        // The -1 marks a box outside the daily discounts, so a purchase records no daily slot.
        box->SetData(std::move(item), true, -1);
    }
    // The cell grows to hold its boxes, so the list places the next cell below them.
    if (const auto* layout = parent->gameObject()->GetComponent<Engine::LayoutGroup>()) {
        auto* root = Engine::RectTransform::Of(gameObject());
        // The height outside the box area is kept: a cell of 500 around an area of 400 leaves 100,
        // and boxes needing 620 make the cell 720.
        const float around = root->sizeDelta().y - parent->rect().height;
        root->SetSizeDelta({root->sizeDelta().x, around + layout->preferredSize().y});
    }
    co_return;
}

}  // namespace Ondara::Shop
