/*
 * Fills and switches a popup whose wording and buttons depend on whether premium is active at the
 * moment it opens. SetTexts writes the starting texts, OpenBoostInfoPanel adapts them and picks
 * the buttons, and BuyPremium swaps the popup for the shop.
 */
#include "LiveOps/Boosts/BoostPanelInfoPopupDisplay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Hud/HudSeams.h"
#include "LiveOps/Premium/GalaxyClubSubscriptionManager.h"

namespace Ondara::UI {

namespace {

std::string LimitText() { return LocalizationFacade::GetText("boost_info_activation_limit"); }
std::string PremiumText() { return LimitText() + "<br>" + LocalizationFacade::GetText("boost_info_premium_limit"); }

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    // A reference that was not wired is skipped, and the other parts still switch.
    if (Engine::GameObject* shown = object.Get()) shown->SetActive(active);
}

}  // namespace

void BoostPanelInfoPopupDisplay::SetTexts() {
    // The membership's store price comes with the product catalogue; until then the label stays empty.
    if (Engine::UIText* price = priceText.Get()) price->text.clear();
    if (Engine::UIText* description = infoDescription.Get()) description->text = PremiumText();
}

void BoostPanelInfoPopupDisplay::OpenBoostInfoPanel() {
    SetTexts();
    const bool premium = GalaxyClubSubscriptionManager::IsPremiumActiveNow();
    // A member sees just the ok button, anyone else buy and close, so there is a way out in both
    // cases.
    SetActive(buyButton, !premium);
    SetActive(okButton, premium);
    SetActive(closeButton, !premium);
    if (Engine::UIText* description = infoDescription.Get()) description->text = premium ? LimitText() : PremiumText();
    // Shown last, once texts and buttons fit the player's state.
    SetActive(boostInfoPanel, true);
}

void BoostPanelInfoPopupDisplay::CloseBoostInfoPanel() { SetActive(boostInfoPanel, false); }

void BoostPanelInfoPopupDisplay::BuyPremium() {
    // The membership is sold in the shop.
    CloseBoostInfoPanel();
    HudSeams::OpenUFOMarket();
}

}  // namespace Ondara::UI
