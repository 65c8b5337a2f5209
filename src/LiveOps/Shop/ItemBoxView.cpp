/*
 * Shows one purchasable item in a box and carries out its purchase. SetData stores the item and
 * writes its title, picture, prices and tags according to the currency; from then on a routine
 * started on enable calls UpdatePrice once a second, so price and gem button follow the item and
 * the player's balance. BuyItem completes the path: for a daily discount it records the slot as
 * bought and has the enclosing cell fill itself again.
 */
#include "LiveOps/Shop/ItemBoxView.h"

#include "Economy/KeyStore.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Coroutine.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Storage/LocalData.h"
#include "LiveOps/Shop/ShopItemCellView.h"
#include "LiveOps/Shop/ShopProducts.h"

namespace Ondara::Shop {

namespace {

constexpr float PURCHASED_FONT_LOWERING = 6;
constexpr float TAGGED_BOTTOM_PADDING = 45;
constexpr float UNTAGGED_BOTTOM_PADDING = 5;

std::string Number(float value) { return Engine::Text::ToInvariantSingleString(value); }

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// For references to components, which are shown or hidden through their game object. References to
// a game object itself take the plain overload above.
template <typename T>
void Show(const Engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// Without an AnimalCreator the balance counts as 0, so an item with a price above zero cannot be
// bought with gems.
double Gems() { return AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->diamondNum : 0; }

}  // namespace

void ItemBoxView::OnCloned(const Engine::CloneMap& map) {
    titleText = map.Map(titleText);
    itemImage = map.Map(itemImage);
    preDiscountText = map.Map(preDiscountText);
    priceText = map.Map(priceText);
    mostPopularTag = map.Map(mostPopularTag);
    bestOfferTag = map.Map(bestOfferTag);
    discountImageLayoutGroup = map.Map(discountImageLayoutGroup);
    buyButtonImage = map.Map(buyButtonImage);
    buyButton = map.Map(buyButton);
    currencyIcon = map.Map(currencyIcon);
}

void ItemBoxView::SetData(std::shared_ptr<PurchasableShopItem> shopItem, bool purchasable, int discountIndex) {
    item = std::move(shopItem);
    canPurchase = purchasable;
    dailyDiscountIndex = discountIndex;
    // The null item is already stored, so UpdatePrice and BuyItem find it and do nothing more with
    // it.
    if (item == nullptr) return;
    // The original size is read once, with 0 meaning not read yet, and restored on each filling.
    // Otherwise a reused box would shrink each time it showed a bought item: 36, 30, 24.
    if (priceText && priceFontSize == 0) priceFontSize = priceText->fontSize;
    if (priceText) priceText->fontSize = priceFontSize;
    const float discount = item->ActiveDiscount();
    const float price = item->CurrentPrice();

    if (titleText) titleText->text = item->Name;
    if (itemImage) {
        itemImage->sprite = item->Preview;
        itemImage->gameObject()->SetActive(!item->Preview.empty());
    }
    Show(preDiscountText, discount > 0);
    if (preDiscountText && discount > 0) {
        // The list price, shown beside the current one only while a discount is active.
        const std::string list = Number(item->Price);
        preDiscountText->text = item->CurrencyType == CurrencyType::GEM ? Engine::Text::Concat({GEM_PREFIX, list}) : list;
    }
    switch (item->CurrencyType) {
        case CurrencyType::FIAT:
            if (priceText) {
                // Real-money prices come as ready text from the store product; without a product
                // the label is left empty.
                const auto product = ShopProducts::ByName(item->Name);
                priceText->text = product ? product->priceText : std::string();
            }
            Show(currencyIcon, false);
            break;
        case CurrencyType::GEM:
            if (priceText) priceText->text = Number(price);
            // Needs both enough gems and an item still for sale: 150 gems against a price of 200
            // gives the passive button.
            SetGemButton(Gems() >= price && canPurchase);
            if (canPurchase) {
                Show(currencyIcon, true);
                if (currencyIcon) currencyIcon->sprite = gemCurrencySprite;
            } else {
                if (priceText) {
                    // Replaces the price written above, and the smaller font makes room for the
                    // word.
                    priceText->text = LocalizationFacade::GetText("purchased");
                    priceText->fontSize = priceFontSize - PURCHASED_FONT_LOWERING;
                }
                Show(currencyIcon, false);
                Show(preDiscountText, false);
            }
            break;
        case CurrencyType::COIN:
            if (priceText) priceText->text = Number(price);
            Show(currencyIcon, true);
            if (currencyIcon) currencyIcon->sprite = moneyCurrencySprite;
            break;
    }
    Show(mostPopularTag, item->IsMostPopular);
    Show(bestOfferTag, item->IsBestOffer);
    if (discountImageLayoutGroup) {
        // A tag of either kind gets the larger bottom padding, 45 instead of 5.
        discountImageLayoutGroup->padding.bottom =
            item->IsMostPopular || item->IsBestOffer ? TAGGED_BOTTOM_PADDING : UNTAGGED_BOTTOM_PADDING;
    }
    // Set last, so the refresh leaves the box alone until it has been filled once.
    isInitialized = true;
}

void ItemBoxView::SetGemButton(bool active) {
    if (buyButtonImage) buyButtonImage->sprite = active ? activeButtonSprite : passiveButtonSprite;
    if (buyButton) buyButton->SetInteractable(active);
}

// Routines stop while the box is hidden; it starts its refresh again when shown.
void ItemBoxView::OnEnable() { StartCoroutine(RefreshEverySecond()); }

Engine::Coroutine ItemBoxView::RefreshEverySecond() {
    while (true) {
        if (isInitialized) UpdatePrice();
        auto second = Engine::WaitForSeconds(1);
        co_await second;
    }
}

void ItemBoxView::UpdatePrice() {
    // Real-money text does not change here. The null check is needed because a later SetData may
    // store null after the box was initialized.
    if (item == nullptr || item->CurrencyType == CurrencyType::FIAT) return;
    const float price = item->CurrentPrice();
    if (priceText) priceText->text = Number(price);
    if (item->CurrencyType != CurrencyType::GEM) return;
    // The balance is read again each second, so the button turns active or passive as gems are
    // earned or spent elsewhere.
    const bool active = Gems() >= price && canPurchase;
    SetGemButton(active);
    // The price was written again just above, so a bought item needs its word put back in the same
    // pass.
    if (!active && !canPurchase && priceText) priceText->text = LocalizationFacade::GetText("purchased");
}

void ItemBoxView::BuyItem() {
    // When set, this callback replaces the whole purchase, including the daily slot and the cell's
    // refill.
    if (buyInstead) {
        buyInstead();
        return;
    }
    // A purchase that does not go through ends here, so no slot is marked as bought.
    if (item == nullptr || !item->Buy()) return;
    if (dailyDiscountIndex == -1) return;
    static const Storage::StoredKey* const PURCHASED[] = {&Storage::LocalData::DailyDiscountPurchased1,
                                                         &Storage::LocalData::DailyDiscountPurchased2,
                                                         &Storage::LocalData::DailyDiscountPurchased3};
    // Index 0 sets the first key and index 2 the third; the range check keeps other values from
    // reading outside the array.
    if (dailyDiscountIndex >= 0 && dailyDiscountIndex < 3) KeyStore().Set(*PURCHASED[dailyDiscountIndex], 1);
    // The null entry only asks for a refill, so a cell holding daily boxes must cope with SetData
    // without an item.
    if (auto* cell = gameObject()->GetComponentInParent<ShopItemCellView>()) cell->SetData(0, nullptr).Forget();
}

}  // namespace Ondara::Shop
