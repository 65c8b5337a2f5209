#include "Interface/Shipping/ShippingPanelController.h"

#include "Economy/KeyStore.h"

namespace Ondara {

void ShippingPanelController::Awake() {
    (panelType == PanelType::VIEW ? ViewPanelInstance : BuyPanelInstance) = this;
}

void ShippingPanelController::OnDestroy() {
    if (ViewPanelInstance == this) ViewPanelInstance = nullptr;
    if (BuyPanelInstance == this) BuyPanelInstance = nullptr;
}

void ShippingPanelController::UpdateViewData() {
    rows.clear();
    const ShippingManager* fleet = ShippingManager::Instance;
    if (fleet == nullptr) return;
    auto& store = KeyStore();
    for (const auto& spot : fleet->carSpotList) {
        const int stored = store.GetInt(fleet->vehicleStoredKeys[static_cast<std::size_t>(spot->spotIndex)]);
        rows.push_back({spot->carSpec, panelType, stored <= 0 ? SpotState::NOT_BOUGHT : SpotState::BOUGHT});
    }
}

}  // namespace Ondara
