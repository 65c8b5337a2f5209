/*
 * Supplies a shipping page's recycled list with its rows and takes its place as that page's
 * instance once the fleet is initialised. Start attaches the controller to the list, and Update
 * then waits for the fleet. Reloads are asked of the scroller, and LateUpdate passes them to the
 * real list when the reload count has changed. The list answers by calling back for the row count,
 * height and cells, which are read from panelData.
 */
#include "Interface/Shipping/ShippingPanelController.h"

#include <string>

#include "Economy/KeyStore.h"
#include "Engine/UI/RectTransform.h"
#include "Interface/Shipping/ShippingCellView.h"

namespace Ondara {

ShippingPanelController* ShippingPanelController::ViewPanel() {
    return dynamic_cast<ShippingPanelController*>(ViewPanelInstance);
}

ShippingPanelController* ShippingPanelController::BuyPanel() {
    return dynamic_cast<ShippingPanelController*>(BuyPanelInstance);
}

void ShippingPanelController::Start() {
    if (Engine::RecycledList* shown = list.Get()) {
        shown->SetDataSource(this);
        scroller.isInitialized = true;
    }
    // Reloads counted so far are taken as seen; only a later change makes LateUpdate act.
    reloadsSeen = scroller.reloadCount;
}

// The page waits for the fleet to finish starting before it takes its place.
void ShippingPanelController::Update() {
    if (started) return;
    const ShippingManager* fleet = ShippingManager::Instance;
    if (fleet == nullptr || !fleet->Initialized) return;
    started = true;
    if (panelType == ShippingPanelType::VIEW) {
        ViewPanelInstance = this;
        UpdateViewData();
        scroller.ReloadData();
    } else {
        // The buy page loads nothing here; its rows arrive through SetData.
        BuyPanelInstance = this;
    }
}

void ShippingPanelController::LateUpdate() {
    Engine::RecycledList* shown = list.Get();
    if (shown == nullptr || scroller.reloadCount == reloadsSeen) return;
    // Several requests between two frames end in one reload, since only the latest count is kept.
    reloadsSeen = scroller.reloadCount;
    shown->ReloadData();
}

void ShippingPanelController::OnDestroy() {
    // Cleared only if it is still this object, so another controller that has taken the place
    // keeps it.
    if (ViewPanelInstance == this) ViewPanelInstance = nullptr;
    if (BuyPanelInstance == this) BuyPanelInstance = nullptr;
}

void ShippingPanelController::UpdateViewData() {
    panelData.clear();
    const ShippingManager* fleet = ShippingManager::Instance;
    if (fleet == nullptr) return;
    auto& store = KeyStore();
    for (const auto& spot : fleet->carSpotList) {
        // The key is found by the spot's own index, not by its row. A stored 0 gives NOT_BOUGHT, 1
        // or more BOUGHT.
        const int stored = store.GetInt(fleet->vehicleStoredKeys[static_cast<std::size_t>(spot->spotIndex)]);
        panelData.push_back({spot->carSpec, stored < 1 ? VehicleState::NOT_BOUGHT : VehicleState::BOUGHT, panelType});
    }
}

void ShippingPanelController::SetData(std::vector<ShippingCellData> data) { panelData = std::move(data); }

int ShippingPanelController::GetNumberOfCells(Engine::RecycledList&) { return static_cast<int>(panelData.size()); }

float ShippingPanelController::GetCellViewSize(Engine::RecycledList&, int) {
    const ShippingCellView* shown = shippingCellView.Get();
    return shown != nullptr ? Engine::RectTransform::Of(shown->gameObject())->size().y : 0;
}

Engine::RecycledCellView* ShippingPanelController::GetCellView(Engine::RecycledList& scrollerList, int dataIndex, int) {
    auto* view = static_cast<ShippingCellView*>(scrollerList.GetCellView(shippingCellView.Get()));
    if (view == nullptr) return nullptr;
    view->gameObject()->SetName("Shipping Cell " + std::to_string(dataIndex));
    if (dataIndex >= 0 && dataIndex < static_cast<int>(panelData.size())) {
        view->SetData(dataIndex, panelData[static_cast<std::size_t>(dataIndex)]);
    }
    return view;
}

}  // namespace Ondara
