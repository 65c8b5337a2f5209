#pragma once

#include <memory>

#include "Economy/Shipping/ShippingManager.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stand-in until its subsystem is built: BuyVehicle buys a model for a spot.
// A buy cell of the shipping panel: one vehicle model offered for one spot.
class ShippingCellView : public Engine::Behaviour {
public:
    int spotIndex = 0;
    std::shared_ptr<ShippingManager::CarModel> carModel;

    // Buys carModel for spotIndex; false (after "lowfunds") when the money
    // does not reach the price or the charge is refused.
    bool BuyVehicle();
    // The same purchase without a cell.
    static bool BuyVehicle(int spotIndex, const std::shared_ptr<ShippingManager::CarModel>& model);
};

}  // namespace Ondara
