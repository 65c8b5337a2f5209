/*
 * Fills the event's shop cell with the one pack the active discount sells and keeps its countdown
 * running. SetData stores the offer's discount id, finds the discount and its store product, and
 * matches the store key against PACKS to choose which pack object to show and which texts to
 * write. Update then looks the discount up again by the stored id each frame, so the timer follows
 * it without another SetData. The buy methods go straight from a PACKS row to the store product.
 */
#include "LiveOps/Shop/EventOfferItemCellView.h"

#include <array>
#include <cstdio>

#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Shop/ShopProducts.h"

namespace Ondara::Shop {

namespace {

// The three Christmas packs the cell shows, by store key.
struct Pack {
    const char* storeKey;
    const char* titleKey;
    const char* discount;
    const char* gems;
    const char* spins;
};
// The row order is shared: SetData's arrays and the three buy methods use the same indexes,
// ultimate 0, fast track 1, jump start 2. Reordering the rows alone would pair a pack with
// another's texts and button.
constexpr std::array<Pack, 3> PACKS = {{{"ultimatechristmaspack", "pack_ultimate_xmas", "50%<br>", "200.000<br>", "+70<br>"},
                                        {"fasttracknewyearpack", "pack_fast_track_xmas", "40%<br>", "25.000<br>", "+30<br>"},
                                        {"jumpstartxmaspack", "pack_jump_start_xmas", "30%<br>", "6.000<br>", "+15<br>"}}};

// Does nothing when the store key has no product.
void BuyPack(const char* storeKey) {
    if (const auto product = ShopProducts::ByStoreKey(storeKey)) ShopProducts::Buy(product->name);
}

}  // namespace

// Three hours, five minutes and nine seconds give "03:05:09"; with one day more the text is
// "1:03:05:09". Expects a span that is not negative, which UpdateEventTimer ensures.
std::string EventOfferItemCellView::TimerText(Engine::TimeSpan left) {
    char text[32];
    if (left.Days() <= 0) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    } else {
        std::snprintf(text, sizeof text, "%d:%02d:%02d:%02d", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    }
    return text;
}

// Passes the cell's references through the clone map. A reference field added to the class needs a
// line here too.
void EventOfferItemCellView::OnCloned(const Engine::CloneMap& map) {
    headerRectTransform = map.Map(headerRectTransform);
    for (Engine::Ref<Engine::GameObject>* pack : {&ultimateChristmas, &fastTrackChristmas, &jumpXChristmas}) *pack = map.Map(*pack);
    for (Engine::Ref<Engine::UIText>* text :
         {&remainingTimeText, &priceText, &titleText, &discountOffText, &ultimateChristmasGemText, &ultimateChristmasSpinText,
          &fastChristmasGemText, &fastChristmasSpinText, &jumpChristmasGemText, &jumpChristmasSpinText, &ultimateChristmasPriceText,
          &fastChristmasPriceText, &jumpChristmasPriceText}) {
        *text = map.Map(*text);
    }
}

Engine::Task<void> EventOfferItemCellView::SetData(int dataIndex, std::shared_ptr<const ShopItem> shopItem) {
    (void)dataIndex;
    // The cast also gives null for a null item, so both a missing and a foreign item leave the
    // cell as it was.
    const auto* offer = dynamic_cast<const EventOfferItem*>(shopItem.get());
    if (offer == nullptr) co_return;
    // Stored before the lookup because the timer uses it every frame, even if the rest of the
    // filling stops early.
    discountId = offer->DiscountId;
    const auto discount = ShopSeams::ActiveEventDiscount(discountId);
    if (!discount) co_return;
    UpdateEventTimer();
    const auto product = ShopProducts::ByStoreKey(discount->specialItemStoreKey);
    if (!product) co_return;
    if (priceText) priceText->text = product->priceText;
    const std::array<Engine::GameObject*, 3> packs = {ultimateChristmas.Get(), fastTrackChristmas.Get(), jumpXChristmas.Get()};
    const std::array<Engine::UIText*, 3> prices = {ultimateChristmasPriceText.Get(), fastChristmasPriceText.Get(), jumpChristmasPriceText.Get()};
    const std::array<Engine::UIText*, 3> gems = {ultimateChristmasGemText.Get(), fastChristmasGemText.Get(), jumpChristmasGemText.Get()};
    const std::array<Engine::UIText*, 3> spins = {ultimateChristmasSpinText.Get(), fastChristmasSpinText.Get(), jumpChristmasSpinText.Get()};
    for (std::size_t i = 0; i < PACKS.size(); ++i) {
        // A store key outside PACKS matches no row: the general price and the timer are still
        // updated, but the pack objects and their texts keep their state.
        if (discount->specialItemStoreKey != PACKS[i].storeKey) continue;
        for (std::size_t j = 0; j < packs.size(); ++j) {
            // For "fasttracknewyearpack" i is 1, so the second pack is shown and the other two are
            // hidden, whatever a previous filling left on.
            if (packs[j] != nullptr) packs[j]->SetActive(i == j);
        }
        if (prices[i] != nullptr) prices[i]->text = product->priceText;
        if (titleText) titleText->text = LocalizationFacade::GetText(PACKS[i].titleKey);
        if (discountOffText) discountOffText->text = Engine::Text::Concat({PACKS[i].discount, LocalizationFacade::GetText("tag_price_off")});
        if (gems[i] != nullptr) gems[i]->text = Engine::Text::Concat({PACKS[i].gems, LocalizationFacade::GetText("timetravel_keepgems")});
        if (spins[i] != nullptr) spins[i]->text = Engine::Text::Concat({PACKS[i].spins, LocalizationFacade::GetText("wheel_spins")});
    }
    co_return;
}

void EventOfferItemCellView::Update() { UpdateEventTimer(); }

// Once the event is over or its discount has ended the timer stands at zero.
void EventOfferItemCellView::UpdateEventTimer() {
    if (!remainingTimeText) return;
    const auto discount = ShopSeams::ActiveEventDiscount(discountId);
    Engine::TimeSpan left = discount ? discount->discountEndDate - Engine::Clock::UtcNow() : Engine::TimeSpan();
    // An end date already passed would give a negative span, so it is raised to zero before
    // formatting.
    if (left < Engine::TimeSpan()) left = Engine::TimeSpan();
    remainingTimeText->text = TimerText(left);
}

// Bound to a fixed row, not to the pack that SetData last showed.
void EventOfferItemCellView::BuyUltimateChristmasPack() { BuyPack(PACKS[0].storeKey); }
void EventOfferItemCellView::BuyFastChristmasPack() { BuyPack(PACKS[1].storeKey); }
void EventOfferItemCellView::BuyJumpChristmasPack() { BuyPack(PACKS[2].storeKey); }

}  // namespace Ondara::Shop
