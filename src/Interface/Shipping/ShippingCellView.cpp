#include "Interface/Shipping/ShippingCellView.h"

#include <string>

#include "Economy/Views/GemCollectorView.h"
#include "Economy/Views/ShippingPanelView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/ManagerCalls.h"
#include "Interface/Components/NotAllowedButton.h"

namespace Ondara {

bool ShippingCellView::BuyVehicle() { return BuyVehicle(spotIndex, carModel); }

bool ShippingCellView::BuyVehicle(int spotIndex, const std::shared_ptr<ShippingManager::CarModel>& model) {
    ShippingManager* fleet = ShippingManager::Instance;
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (fleet == nullptr || wallet == nullptr || model == nullptr || spotIndex < 0 ||
        spotIndex >= static_cast<int>(fleet->carSpotList.size())) {
        return false;
    }
    fleet->handledSpot = spotIndex;
    const double price = fleet->CarPrice(*model);
    const int level = fleet->FindCarIndex(*model) + 1;
    if (wallet->moneyNum < price) {
        NotAllowedButton::ClickNotAllowedButtonStatic();
        return false;
    }
    // The charge comes before the vehicle, so a refused charge gives nothing away.
    if (!wallet->RemoveMoney(price, Analytics::ResourceSource("shipping", std::to_string(level)))) {
        NotAllowedButton::ClickNotAllowedButtonStatic();
        return false;
    }
    if (GemCollectorView::Instance != nullptr) GemCollectorView::Instance->SavedGemPlus(ShippingManager::COLLECTOR_GEMS);
    fleet->SpotUpgrader(fleet->handledSpot, level);
    if (fleet->newCarList.empty() || fleet->newCarList.back() != fleet->handledSpot) fleet->newCarList.push_back(fleet->handledSpot);
    fleet->SaveTransportationData();
    Analytics::AnalyticsManager::VehicleUpgradeEvent.Fire(level, price);
    ManagerCalls::PlaySound("buycar");
    for (ShippingPanelView* panel : {ShippingPanelView::ViewPanelInstance, ShippingPanelView::BuyPanelInstance}) {
        if (panel == nullptr) continue;
        panel->UpdateViewData();
        if (panel->scroller.isInitialized) panel->scroller.ReloadData();
    }
    ManagerCalls::OpenScene("shipping", 0, true);
    return true;
}

}  // namespace Ondara
