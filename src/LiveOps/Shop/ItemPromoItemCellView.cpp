/*
 * Shows a promoted catalogue item with its price and, while a discount runs, the countdown and the
 * old price. SetData finds the item in the catalogue by the id in the promo entry, and Update then
 * redraws it each frame through UpdateDiscountTime. The drawing itself sits in the static
 * ShowDiscount, which works on the widgets it is handed, so the premium cell can use it without
 * deriving from this class. Nothing is drawn until SetData has found an item.
 */
#include "LiveOps/Shop/ItemPromoItemCellView.h"

#include <cstdio>
#include <stdexcept>

#include "Engine/Platform/Log.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"

namespace Ondara::Shop {

// A span of 26 hours, 3 minutes and 4 seconds gives "02:03:04".
std::string ItemPromoItemCellView::ClockText(Engine::TimeSpan span) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
    return text;
}

// Subclasses call this first and then map their own references; a Ref field added here needs its
// own line.
void ItemPromoItemCellView::OnCloned(const Engine::CloneMap& map) {
    headerRectTransform = map.Map(headerRectTransform);
    priceText = map.Map(priceText);
    remainingDiscountTimeText = map.Map(remainingDiscountTimeText);
    remainingDiscountSticker = map.Map(remainingDiscountSticker);
    preDiscountPriceText = map.Map(preDiscountPriceText);
}

Engine::Task<void> ItemPromoItemCellView::SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) {
    (void)dataIndex;
    // The cast also gives null for an empty shopItem, so one check covers both cases.
    const auto* promo = dynamic_cast<const ItemPromoItem*>(shopItem.get());
    const PurchasableShopItemController* catalogue = PurchasableShopItemController::Instance;
    if (promo == nullptr || catalogue == nullptr) co_return;
    try {
        Item = catalogue->GetItem(promo->ItemId);
    } catch (const std::out_of_range& failure) {
        // The cell stays as its template shows it.
        Engine::Log::Error(Engine::Text::Concat({"[ItemPromoItemCellView] ", failure.what()}));
        co_return;
    }
    UpdateDiscountTime();
    co_return;
}

void ItemPromoItemCellView::Update() { UpdateDiscountTime(); }

void ItemPromoItemCellView::ShowDiscount(const PurchasableShopItem& item, std::optional<ShopProduct>& product, Engine::UIText* price,
                                         Engine::UIText* time, Engine::GameObject* sticker, Engine::UIText* preDiscount) {
    const Engine::TimeSpan left = item.DiscountEndDate - Engine::Clock::UtcNow();
    // A span of exactly zero counts as over, and real-money items never show a countdown.
    const bool running = left > Engine::TimeSpan() && item.CurrencyType != CurrencyType::FIAT;
    if (time != nullptr) time->text = running ? ClockText(left) : "00:00:00";
    if (sticker != nullptr) sticker->SetActive(running);
    if (preDiscount != nullptr) {
        preDiscount->gameObject()->SetActive(running);
        if (running) preDiscount->text = Engine::Text::ToInvariantSingleString(item.Price);
    }
    if (price == nullptr) return;
    if (running) {
        // A price of 200 with a discount of 25 shows 150.
        price->text = Engine::Text::ToInvariantSingleString(PurchasableShopItem::DiscountedExact(item.Price, item.Discount));
    } else if (item.CurrencyType == CurrencyType::FIAT) {
        // A failed lookup leaves product empty and is tried again on the next call.
        if (!product) product = ShopProducts::ByName(item.Name);
        price->text = product ? product->priceText : std::string();
    } else {
        price->text = Engine::Text::ToInvariantSingleString(item.Price);
    }
}

void ItemPromoItemCellView::UpdateDiscountTime() {
    if (Item == nullptr) return;
    ShowDiscount(*Item, purchasableItem, priceText.Get(), remainingDiscountTimeText.Get(), remainingDiscountSticker.Get(),
                 preDiscountPriceText.Get());
    // Must follow ShowDiscount, which has just written a price into the same text.
    if (isPurchased && priceText) priceText->text = LocalizationFacade::GetText("purchased");
}

void ItemPromoItemCellView::BuyItem() {
    if (Item != nullptr) Item->Buy();
}

}  // namespace Ondara::Shop
