#pragma once

#include "Engine/Core/Behaviour.h"
#include "LiveOps/Boosts/DoubleEarningStatus.h"

namespace Ondara::UI {

// The double-earning info panel ("boostInfo"): the same status as the row,
// redrawn every frame while shown.
class BoostInfoUIController : public Engine::Behaviour {
public:
    Ondara::Boosts::DoubleEarningStatus status;

    void RefreshDoubleEarningInfoPanel();
    void WatchAd();

protected:
    void Update() override { RefreshDoubleEarningInfoPanel(); }
};

}  // namespace Ondara::UI
