#pragma once

#include "Economy/Views/ColonyLineView.h"
#include "Engine/UI/PointerEventData.h"

namespace Ondara {

// The buy button of one colony panel line; the colony manager keeps its price
// and whether the money suffices.
class ColoniesLineButton : public ColonyLineButtonView, public Engine::PointerClickHandler {
public:
    static constexpr double COLLECTOR_GEMS = 50;
    static constexpr float REFUSED_PUNCH = 0.12f;
    static constexpr float REFUSED_PUNCH_SECONDS = 0.35f;

    // Charges the price first and builds only when the charge succeeded.
    void CreateColony();
    // A tap on the line's button (copies of the line template take their own taps).
    void OnPointerClick(Engine::PointerEventData&) override { CreateColony(); }

private:
    // The refusal sound and a shake of the button.
    void Refuse();

protected:
    // A hidden button's shine stops.
    void OnDisable() override;
};

}  // namespace Ondara
