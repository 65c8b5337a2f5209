#pragma once

#include "Economy/Views/ColonyLineView.h"
#include "Engine/UI/PointerEventData.h"

namespace Ondara {

// The buy button of one colony panel line; the colony manager keeps its price
// and whether the money suffices.
class ColoniesLineButton : public ColonyLineButtonView, public Engine::PointerClickHandler {
public:
    static constexpr double COLLECTOR_GEMS = 50;

    // Charges the price first and builds only when the charge succeeded.
    void CreateColony();
    // A tap on the line's button (copies of the line template take their own taps).
    void OnPointerClick(Engine::PointerEventData&) override { CreateColony(); }

protected:
    // A hidden button's shine stops.
    void OnDisable() override;
};

}  // namespace Ondara
