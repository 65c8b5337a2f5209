/*
 * Shows the gem collector's figures in its shop cell and keeps them current. SetData stores the
 * entry and index, takes the product from the catalogue and has ShowFigures read the collector
 * through ShopSeams. Each time the cell is enabled a routine starts that repeats SetData with the
 * stored values once a second, so gems gathered while the shop is open appear without the list's
 * help.
 */
#include "LiveOps/Shop/GemVaultItemCellView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Text/InvariantNumber.h"
#include "Engine/Text/TextCase.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/NumberFormatter.h"
#include "Interface/Components/PercentBar.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "LiveOps/Shop/ShopSeams.h"

namespace Ondara::Shop {

namespace {

using UI::Helpers::NumberFormatType;

// Without a formatter the amount is rounded down to a plain whole number, so 12.9 reads 12.
std::string Amount(double value) {
    using UI::Helpers::NumberFormatter;
    return NumberFormatter::Instance != nullptr ? NumberFormatter::Instance->FormatNumber(value, NumberFormatType::TYPE_3)
                                                : Engine::Text::ToInvariantString(std::floor(value));
}

// Makes a bar's whole number: fractions are cut, while negative, infinite and NaN values become 0.
// The limit of 1e9 is applied before the cast because a larger double might not fit an int.
int Whole(double value) { return std::isfinite(value) && value > 0 ? static_cast<int>(std::min(std::trunc(value), 1e9)) : 0; }

// A bar never divides by an empty maximum nor runs past its end.
void Fill(PercentBar* bar, double value, double maximum) {
    if (bar == nullptr) return;
    // A maximum of 0 becomes 1. A value of 120 against 100 is held at 100, which matters because
    // daily rewards can pass the capacity.
    bar->maxPercentage = std::max(1, Whole(maximum));
    bar->_percentage = std::min(Whole(value), bar->maxPercentage);
}

}  // namespace

void GemVaultItemCellView::OnCloned(const Engine::CloneMap& map) {
    // The base class maps its own references; the lines below add those of this cell.
    ItemPromoItemCellView::OnCloned(map);
    sliderFillImage = map.Map(sliderFillImage);
    levelText = map.Map(levelText);
    capacityText = map.Map(capacityText);
    gatheredGemText = map.Map(gatheredGemText);
    bonusGemText = map.Map(bonusGemText);
    totalGemToGetText = map.Map(totalGemToGetText);
    gatheredGemBar = map.Map(gatheredGemBar);
    bonusGemBar = map.Map(bonusGemBar);
    fullBanner = map.Map(fullBanner);
}

Engine::Task<void> GemVaultItemCellView::SetData(int dataIndex, std::shared_ptr<const ShopItem> entry) {
    index = dataIndex;
    shopItem = std::move(entry);
    const PurchasableShopItemController* catalogue = PurchasableShopItemController::Instance;
    // Read again on each filling, so a catalogue that appears later is picked up by the next
    // refresh.
    Item = catalogue != nullptr ? catalogue->GemVaultItem : nullptr;
    ShowFigures();
    UpdateDiscountTime();
    co_return;
}

void GemVaultItemCellView::ShowFigures() {
    const auto figures = ShopSeams::GemVault();
    // With no figures the texts and bars keep what they last showed.
    if (!figures) return;
    const double capacity = figures->capacity;
    if (levelText) {
        levelText->text = Engine::Text::Concat({Engine::Text::ToUpperInvariant(LocalizationFacade::GetText("gemcollector_levelbonus")),
                                                " ", std::to_string(figures->level)});
    }
    if (capacityText) capacityText->text = Amount(capacity);
    if (gatheredGemText) gatheredGemText->text = Amount(figures->gathered);
    if (bonusGemText) bonusGemText->text = Amount(figures->bonus);
    if (totalGemToGetText) totalGemToGetText->text = Amount(figures->bonus + figures->gathered);
    Fill(gatheredGemBar.Get(), figures->gathered, capacity);
    // The full bonus bar stands for a tenth of the capacity per level, counted from one. Levels
    // start at 0, so capacity 100 at level 0 gives 10, and capacity 300 at level 2 gives 90.
    Fill(bonusGemBar.Get(), figures->bonus, capacity * 0.1 * (figures->level + 1));
    if (fullBanner) fullBanner->SetActive(figures->isCapacityFull);
    if (sliderFillImage) sliderFillImage->color = figures->isCapacityFull ? sliderFullColor : sliderNotFullColor;
}

// Routines stop while the cell is hidden; it starts its refresh again when shown.
void GemVaultItemCellView::OnEnable() { StartCoroutine(RefreshEverySecond()); }

Engine::Coroutine GemVaultItemCellView::RefreshEverySecond() {
    while (true) {
        // Skipped until a first SetData has stored an entry, because the routine may start before
        // the list fills the cell.
        if (shopItem != nullptr) SetData(index, shopItem).Forget();
        auto second = Engine::WaitForSeconds(1);
        co_await second;
    }
}

}  // namespace Ondara::Shop
