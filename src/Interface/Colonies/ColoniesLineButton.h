#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stand-in until its subsystem is built: CreateColony charges the line's price and builds its level in the shown slot.
// The buy button of one colony panel line; the colony manager keeps its price
// and whether the money suffices.
class ColoniesLineButton : public Engine::Behaviour {
public:
    static constexpr double COLLECTOR_GEMS = 50;

    int lineNum = 0;  // the level the line offers
    bool canBuy = false;
    double price = 0;

    // Charges the price first and builds only when the charge succeeded.
    void CreateColony();
};

}  // namespace Ondara
