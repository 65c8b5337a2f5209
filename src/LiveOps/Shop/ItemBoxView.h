#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "LiveOps/Shop/PurchasableShopItem.h"

namespace Engine {
class Button;
class Image;
class LayoutGroup;
class UIText;
}  // namespace Engine

namespace Ondara::Shop {

// One buyable catalogue item with its price and buy button (gem offers, daily
// discounts, the advanced-solar-panel offer).
class ItemBoxView : public Engine::Behaviour {
public:
    static constexpr const char* GEM_PREFIX = "<sprite index=4> ";

    std::string activeButtonSprite, passiveButtonSprite, gemCurrencySprite, moneyCurrencySprite;
    Engine::Ref<Engine::UIText> titleText;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::UIText> preDiscountText;
    Engine::Ref<Engine::UIText> priceText;
    Engine::Ref<Engine::GameObject> mostPopularTag, bestOfferTag;
    Engine::Ref<Engine::LayoutGroup> discountImageLayoutGroup;
    Engine::Ref<Engine::Image> buyButtonImage;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Image> currencyIcon;

    std::shared_ptr<PurchasableShopItem> item;
    bool isInitialized = false;
    bool canPurchase = false;
    int dailyDiscountIndex = -1;
    // An offer that shows the box around its own purchase runs this instead.
    std::function<void()> buyInstead;

    void SetData(std::shared_ptr<PurchasableShopItem> shopItem, bool purchasable, int discountIndex);
    virtual void BuyItem();
    void UpdatePrice();

protected:
    void OnEnable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Coroutine RefreshEverySecond();
    void SetGemButton(bool active);
    float priceFontSize = 0;  // the template's size, before "purchased" lowers it
};

}  // namespace Ondara::Shop
