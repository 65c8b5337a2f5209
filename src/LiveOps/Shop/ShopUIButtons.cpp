/*
 * Connects buttons to the shop panel: the handlers switch the main UI off or on, open or close the
 * panel, and may then scroll to a cell chosen by its view class. They keep no state and look up
 * the singletons on each click.
 */
#include "LiveOps/Shop/ShopUIButtons.h"

#include <typeindex>

#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Hud/MainUIController.h"
#include "LiveOps/Shop/EventOfferItemCellView.h"
#include "LiveOps/Shop/GemOffersItemCellView.h"
#include "LiveOps/Shop/GemVaultItemCellView.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/Wheel/WheelOfFortuneManager.h"

namespace Ondara::Shop {

namespace {

// The scroll is started and not awaited, so the handler returns before it ends.
void Jump(std::type_index cellClass) {
    if (ShopPanelController* panel = ShopPanelController::Instance) panel->JumpTo(cellClass).Forget();
}

}  // namespace

void ShopUIButtons::OpenShopUI() {
    ShopPanelController* panel = ShopPanelController::Instance;
    // The main UI is switched off only once the panel is ready; otherwise a refused click would
    // leave the player with neither.
    if (panel != nullptr && panel->IsInitialized) {
        if (MainUIController* frame = MainUIController::Instance) frame->DisableUI();
        panel->OpenShopUI();
        ManagerCalls::PlaySound("dailyreward");
    } else {
        ManagerCalls::PlaySound("lowfunds");
    }
    // Fires for a refused click too.
    Analytics::AnalyticsManager::ShopButtonClickEvent.Fire(true, true);
}

void ShopUIButtons::OpenGemOffers() {
    OpenShopUI();
    Jump(typeid(GemOffersItemCellView));
}

// The gem collector's notice: the shop, scrolled to the collector's cell.
void ShopUIButtons::OpenGemVault() {
    if (MainUIController* frame = MainUIController::Instance) frame->DisableUI();
    if (ShopPanelController* panel = ShopPanelController::Instance) panel->OpenShopUI();
    Jump(typeid(GemVaultItemCellView));
}

void ShopUIButtons::OpenSpecialPacksOffers() {
    // The wheel's panel closes first, so the shop does not open with it still up.
    if (auto* wheel = WheelOfFortune::WheelOfFortuneManager::Instance) wheel->CloseWheelOfFortunePanel();
    OpenShopUI();
    Jump(typeid(EventOfferItemCellView));
}

void ShopUIButtons::CloseShopUI() {
    if (MainUIController* frame = MainUIController::Instance) frame->ActivateUI();
    if (ShopPanelController* panel = ShopPanelController::Instance) panel->CloseShopUI();
    ManagerCalls::PlaySound("sceneback1");
}

}  // namespace Ondara::Shop
