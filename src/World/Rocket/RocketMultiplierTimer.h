#pragma once

#include "Economy/Views/RocketMultiplierView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the rocket multiplier's countdown (Timer, MaxTime) drops the multiplier to 1 when it ends.
class RocketMultiplierTimer : public Engine::SceneSingleton<RocketMultiplierTimer, RocketMultiplierView> {
public:
    void UpdateMaxTime() override;

protected:
    void Start() override { UpdateMaxTime(); }
    // While the multiplier is raised it counts down and drops it to 1 at 0.
    void Update() override;
};

}  // namespace Ondara
