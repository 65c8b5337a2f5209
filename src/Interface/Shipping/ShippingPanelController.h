#pragma once

#include <memory>
#include <vector>

#include "Economy/Shipping/ShippingManager.h"
#include "Economy/Views/ShippingPanelView.h"

namespace Ondara {

// Stand-in until its subsystem is built: the two shipping panels rebuild their rows from the fleet (UpdateViewData).
// One of the two shipping panels (the fleet view and the buy page): its rows,
// one per vehicle spot, and its list.
class ShippingPanelController : public ShippingPanelView {
public:
    enum class PanelType { VIEW, BUY };
    enum class SpotState { NOT_BOUGHT, BOUGHT };

    struct ShippingRow {
        std::shared_ptr<ShippingManager::CarModel> carModel;  // none: an empty spot
        PanelType panelType = PanelType::VIEW;
        SpotState state = SpotState::NOT_BOUGHT;
    };

    explicit ShippingPanelController(PanelType type = PanelType::VIEW) : panelType(type) {}

    PanelType panelType = PanelType::VIEW;
    std::vector<ShippingRow> rows;

    // One row per spot in spot order: its model, this panel's type, and
    // NOT_BOUGHT while the spot's stored level reads 0 or less.
    void UpdateViewData() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Ondara
