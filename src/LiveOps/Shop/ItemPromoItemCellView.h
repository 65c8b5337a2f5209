#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "LiveOps/Shop/PurchasableShopItem.h"
#include "LiveOps/Shop/ShopItemCellView.h"
#include "LiveOps/Shop/ShopProducts.h"

namespace Engine {
class UIText;
}

namespace Ondara::Shop {

// A promoted catalogue item with its price, and its discount's countdown.
class ItemPromoItemCellView : public ShopItemCellView {
public:
    Engine::Ref<Engine::UIText> priceText;
    Engine::Ref<Engine::UIText> remainingDiscountTimeText;
    Engine::Ref<Engine::GameObject> remainingDiscountSticker;
    Engine::Ref<Engine::UIText> preDiscountPriceText;

    std::shared_ptr<PurchasableShopItem> Item;
    std::optional<ShopProduct> purchasableItem;  // the store product, looked up once
    bool isPurchased = false;

    Engine::Task<void> SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) override;
    void BuyItem();
    void UpdateDiscountTime();

    // "hh:mm:ss" of a span, its whole days left out.
    static std::string ClockText(Engine::TimeSpan span);
    // The discount display without the purchased mark (the premium cell's too).
    static void ShowDiscount(const PurchasableShopItem& item, std::optional<ShopProduct>& product, Engine::UIText* price,
                             Engine::UIText* time, Engine::GameObject* sticker, Engine::UIText* preDiscount);

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Ondara::Shop
