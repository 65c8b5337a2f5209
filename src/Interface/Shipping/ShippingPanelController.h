#pragma once

#include <memory>
#include <vector>

#include "Economy/Shipping/ShippingManager.h"
#include "Engine/Core/Behaviour.h"
#include "Interface/Components/RecycledListState.h"

namespace Ondara {

// Stand-in until its subsystem is built: the two shipping panels rebuild their rows from the fleet (UpdateViewData).
// One of the two shipping panels (the fleet view and the buy page): its rows,
// one per vehicle spot, and its list.
class ShippingPanelController : public Engine::Behaviour {
public:
    enum class PanelType { VIEW, BUY };
    enum class SpotState { NOT_BOUGHT, BOUGHT };

    struct ShippingRow {
        std::shared_ptr<ShippingManager::CarModel> carModel;  // none: an empty spot
        PanelType panelType = PanelType::VIEW;
        SpotState state = SpotState::NOT_BOUGHT;
    };

    explicit ShippingPanelController(PanelType type = PanelType::VIEW) : panelType(type) {}

    static inline ShippingPanelController* ViewPanelInstance = nullptr;
    static inline ShippingPanelController* BuyPanelInstance = nullptr;

    PanelType panelType = PanelType::VIEW;
    std::vector<ShippingRow> rows;
    RecycledListState scroller;

    // One row per spot in spot order: its model, this panel's type, and
    // NOT_BOUGHT while the spot's stored level reads 0 or less.
    void UpdateViewData();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Ondara
