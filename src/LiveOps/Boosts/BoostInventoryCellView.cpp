/*
 * Paints one boost row and turns its button presses into purchases and activations. SetData stores
 * the row and triggers a full redraw, while Update repeats just the price and button part, since
 * the wallet can change while the row is shown. Presses go to BoostManager, which owns the counts
 * and running times; the cell does not change its own data but asks the panel controller to
 * initialize its data again. Until a row with a boost has been set, drawing and presses do
 * nothing.
 */
#include "LiveOps/Boosts/BoostInventoryCellView.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Text/InvariantNumber.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/Boosts/BoostPanelInfoPopupDisplay.h"
#include "Economy/Views/NotAllowedFeedback.h"
#include "LiveOps/Boosts/BoostSounds.h"
#include "LiveOps/Boosts/BoostTexts.h"
#include "LiveOps/Boosts/BoostTypeExtensions.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

namespace Ondara::Panels::Boost::View {

namespace {

using Ondara::Boosts::BoostManager;

constexpr const char* TITLE_PREFIX = "boost_";
constexpr const char* DESCRIPTION_PREFIX = "boost_desc_";
// Compared with <= before the new boost is added, so 1 allows two boosts at once and 4 allows
// five.
constexpr int BOOST_LIMIT = 1;
constexpr int PREMIUM_BOOST_LIMIT = 4;

// A reference that yields no object is skipped here and in the helpers below, so a cell may lack
// some of its parts.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* shown = object.Get()) shown->SetActive(active);
}

// Moves the upper edge alone: the x of the offset is written back unchanged.
void SetTop(const Engine::Ref<Engine::RectTransform>& rect, float top) {
    if (Engine::RectTransform* shown = rect.Get()) shown->SetOffsetMax({shown->offsetMax().x, top});
}

void SetBottom(const Engine::Ref<Engine::RectTransform>& rect, float bottom) {
    if (Engine::RectTransform* shown = rect.Get()) shown->SetOffsetMin({shown->offsetMin().x, bottom});
}

}  // namespace

// With a null Boost the key becomes empty and the redraw returns at once, so whatever was drawn
// before stays on the cell.
void BoostInventoryCellView::SetData(const Data::BoostInventoryCellData& row) {
    data = row;
    localizationKey = row.Boost != nullptr ? Ondara::Boosts::Extensions::BoostTypeExtensions::GetLocalizationKey(*row.Boost) : "";
    RefreshCellView();
}

// Passes each Ref member through the clone map, so that a copied cell works with its own parts. A
// new Ref member of this class has to be added here too.
void BoostInventoryCellView::OnCloned(const Engine::CloneMap& map) {
    iconImage = map.Map(iconImage);
    titleText = map.Map(titleText);
    descriptionText = map.Map(descriptionText);
    amountIcon = map.Map(amountIcon);
    amountText = map.Map(amountText);
    activateButton = map.Map(activateButton);
    buyButton = map.Map(buyButton);
    buyButtonText = map.Map(buyButtonText);
    durationText = map.Map(durationText);
    header = map.Map(header);
    headerText = map.Map(headerText);
    separator = map.Map(separator);
    cellTransform = map.Map(cellTransform);
    cellBackground = map.Map(cellBackground);
    cellBackgroundChild = map.Map(cellBackgroundChild);
}

// The cell can be enabled before it has been given a row; SetData then does the first drawing.
void BoostInventoryCellView::OnEnable() {
    if (data.Boost != nullptr) RefreshCellView();
}

void BoostInventoryCellView::Update() {
    if (data.Boost != nullptr) RefreshPriceAndButtons();
}

// Redraws everything from data. SetData may be called again with a different row, so optional
// parts are switched off as well as on.
void BoostInventoryCellView::RefreshCellView() {
    const Ondara::Boosts::Boost* boost = data.Boost;
    if (boost == nullptr) return;
    // Each boost's texts are keyed by its name.
    const std::string titleKey = TITLE_PREFIX + localizationKey;
    const std::string descriptionKey = DESCRIPTION_PREFIX + localizationKey;
    if (Engine::UIText* title = titleText.Get()) title->text = LocalizationFacade::GetText(titleKey);
    if (Engine::UIText* description = descriptionText.Get()) description->text = LocalizationFacade::GetText(descriptionKey);
    RefreshPriceAndButtons();
    if (Engine::UIText* duration = durationText.Get()) {
        // A boost without a duration hides the parent of the text, and with it whatever else that
        // parent holds; the old text may stay, as it is not seen.
        const bool timed = boost->Duration > 0;
        if (timed) duration->text = Ondara::Boosts::BoostTexts::DurationText(boost->Duration);
        if (Engine::Transform* display = duration->transform()->parent()) display->gameObject()->SetActive(timed);
    }
    SetActive(amountIcon, data.AmountOwned > 0);
    if (Engine::UIText* amount = amountText.Get()) amount->text = std::to_string(data.AmountOwned);
    if (Engine::Image* icon = iconImage.Get()) icon->sprite = data.Icon;

    // Both branches write the same properties, otherwise a cell that was a header would keep its
    // lowered background when it is given a plain row.
    if (data.IsHeader) {
        if (Engine::UIText* headerLabel = headerText.Get()) headerLabel->text = data.HeaderName;
        SetTop(cellBackground, HEADER_BACKGROUND_TOP);
        SetTop(cellBackgroundChild, HEADER_CHILD_TOP);
        if (Engine::RectTransform* headerRect = header.Get()) headerRect->gameObject()->SetActive(true);
        if (Engine::RectTransform* cell = cellTransform.Get()) cell->SetAnchoredPositionY(HEADER_CELL_Y);
    } else {
        SetTop(cellBackground, 0);
        SetTop(cellBackgroundChild, 0);
        if (Engine::RectTransform* headerRect = header.Get()) headerRect->gameObject()->SetActive(false);
        if (Engine::RectTransform* cell = cellTransform.Get()) cell->SetAnchoredPositionY(0);
    }
    SetBottom(cellBackground, data.IsSeparator ? SEPARATOR_BOTTOM : PLAIN_BOTTOM);
    if (Engine::RectTransform* line = separator.Get()) line->gameObject()->SetActive(data.IsSeparator);
}

// Dereferences data.Boost without a check, so callers must have ruled out null.
void BoostInventoryCellView::RefreshPriceAndButtons() {
    const Ondara::Boosts::Boost* boost = data.Boost;
    if (Engine::UIText* price = buyButtonText.Get()) price->text = Engine::Text::ToInvariantSingleString(boost->Cost);
    const bool owned = data.AmountOwned != 0;
    SetActive(buyButton, !owned);
    SetActive(activateButton, owned);
    // The buy button is hidden for an owned boost, so its colour need not be worked out.
    if (owned) return;
    const AnimalCreator* wallet = AnimalCreator::Instance;
    // Without a wallet the boost counts as too expensive. Having exactly the cost is enough: 50
    // diamonds pay for a cost of 50.
    const bool affordable = wallet != nullptr && wallet->diamondNum >= static_cast<double>(boost->Cost);
    if (Engine::GameObject* button = buyButton.Get()) {
        // Just the colour changes here; the refusal itself comes from BuyBoost.
        if (auto* face = button->GetComponent<Engine::Image>()) face->color = affordable ? activeButtonSprite : passiveButtonSprite;
    }
}

void BoostInventoryCellView::BuyBoost() {
    BoostManager* manager = BoostManager::Instance;
    if (manager == nullptr || !manager->Initialized || data.Boost == nullptr) return;
    // The true makes the manager charge the cost. On false nothing was added to the inventory, so
    // the panel is left as it is.
    if (!manager->BuyBoost(*data.Boost, true)) {
        Ondara::Boosts::PlaySound(NotAllowedFeedback::LOW_FUNDS_SOUND);
        return;
    }
    if (Controller::BoostPanelController::Instance != nullptr) Controller::BoostPanelController::Instance->InitializeData();
    Ondara::Boosts::PlaySound(Ondara::Boosts::BUY_SOUND);
}

// Extending a boost that already runs adds no further one, so it passes whatever the count.
// "Double Earning" is not part of the count either.
void BoostInventoryCellView::ActivateBoost() {
    BoostManager* manager = BoostManager::Instance;
    if (manager == nullptr || !manager->Initialized || data.Boost == nullptr) return;
    // Asked at each press, as the membership can change while the panel is open. Without it the
    // limit is 1: with one boost running 1 <= 1 starts a second, with two running 2 <= 1 fails and
    // the popup opens instead.
    boostLimit = GalaxyClubSubscriptionManager::IsPremiumActiveNow() ? PREMIUM_BOOST_LIMIT : BOOST_LIMIT;
    // Counted before the new one starts: up to boostLimit + 1 run at once.
    if (manager->IsActive(*data.Boost) || manager->GetOwnedActiveBoostCount() <= boostLimit) {
        ApplyBoost();
        return;
    }
    if (UI::BoostPanelInfoPopupDisplay* popup = manager->boostPanelInfoPopupDisplay.Get()) popup->OpenBoostInfoPanel();
}

// Relies on ActivateBoost having checked the manager and data.Boost; it uses both unchecked.
void BoostInventoryCellView::ApplyBoost() {
    BoostManager* manager = BoostManager::Instance;
    // Spends one owned boost; the 0 asks for a new run of the full Duration, not a resumed one.
    manager->ActivateBoost(*data.Boost, true, 0);
    // Spending lowers the count without refreshing the panel, unlike GiveBoost, so the refresh is
    // asked for here.
    if (Controller::BoostPanelController::Instance != nullptr) Controller::BoostPanelController::Instance->InitializeData();
    if (SpecialEventManager* events = SpecialEventManager::Instance) events->RefreshEventBadgesPosition();
    Ondara::Boosts::PlaySound(Ondara::Boosts::BOOST_SOUND);
}

}  // namespace Ondara::Panels::Boost::View
