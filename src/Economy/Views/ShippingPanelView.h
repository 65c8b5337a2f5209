#pragma once

#include "Economy/Views/RecycledListState.h"
#include "Engine/Core/Behaviour.h"

namespace Ondara {

// What the fleet asks of the two shipping panels (the fleet view and the buy
// page, either may be absent): a rebuild of the rows and their lists
// (Interface/Shipping/ShippingPanelController).
class ShippingPanelView : public Engine::Behaviour {
public:
    static inline ShippingPanelView* ViewPanelInstance = nullptr;
    static inline ShippingPanelView* BuyPanelInstance = nullptr;

    RecycledListState scroller;

    virtual void UpdateViewData() = 0;
};

}  // namespace Ondara
