/*
 * Keeps the offer popup from showing without a purchase box. Open and OnEnable both go through
 * FillItemBox, which asks the shop again on each call until it succeeds once; the box's buy button
 * then leads back to BuyItem. A failed OnEnable only raises closeAfterOpen, and LateUpdate does
 * the closing.
 */
#include "Interface/Silo/SolarPanelPopupDisplay.h"

#include "Economy/Silo/GameSiloManager.h"
#include "Engine/Platform/Log.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Views/ShopItemBoxView.h"

namespace Ondara {

bool SolarPanelPopupDisplay::FillItemBox() {
    if (filled) return true;
    ShopItemBoxView* shop = ShopItemBoxView::Instance;
    Engine::GameObject* parent = itemBoxParent.Get();
    if (shop == nullptr || parent == nullptr) return false;
    // The callback can run long after this call, so it holds a Ref and checks it; a bare this
    // could outlive the popup.
    Engine::Ref<SolarPanelPopupDisplay> self(this);
    filled = shop->ShowItemBox(*parent, STORE_KEY, [self] {
        if (SolarPanelPopupDisplay* popup = self.Get()) popup->BuyItem();
    });
    return filled;
}

void SolarPanelPopupDisplay::ReportAbsentShop() {
    if (absenceLogged) return;
    absenceLogged = true;
    Engine::Log::Warning("[SolarPanelPopupDisplay] The shop has no item box for \"advancedsolarpanel\"; the offer stays closed");
}

void SolarPanelPopupDisplay::Open() {
    if (!FillItemBox()) {
        ReportAbsentShop();
        return;
    }
    if (GameSiloManager::Instance != nullptr) GameSiloManager::Instance->OpenSolarPopupScene();
}

// Opened by another caller with no box to show: closed again before it is drawn.
void SolarPanelPopupDisplay::OnEnable() {
    if (FillItemBox()) return;
    ReportAbsentShop();
    closeAfterOpen = true;
}

void SolarPanelPopupDisplay::LateUpdate() {
    if (!closeAfterOpen) return;
    closeAfterOpen = false;
    ClosePanel();
}

void SolarPanelPopupDisplay::BuyItem() {
    // The popup and the scenes close before the purchase starts, and the panel is opened last,
    // after BuyItem has returned.
    ClosePanel();
    ManagerCalls::CloseScenes(true);
    if (ShopItemBoxView* shop = ShopItemBoxView::Instance) shop->BuyItem(STORE_KEY);
    ManagerCalls::OpenScene("build silo", 0, true);
}

void SolarPanelPopupDisplay::ClosePanel() {
    if (GameSiloManager::Instance != nullptr) GameSiloManager::Instance->CloseSolarPopupScene();
}

}  // namespace Ondara
