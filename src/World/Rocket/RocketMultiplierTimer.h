#pragma once

#include "Economy/Views/RocketMultiplierView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The countdown of the rocket multiplier: every raise restarts it from
// MaxTime, and when it runs out the multiplier drops straight back to 1.
class RocketMultiplierTimer : public Engine::SceneSingleton<RocketMultiplierTimer, RocketMultiplierView> {
public:
    void UpdateMaxTime() override;

protected:
    void Start() override { UpdateMaxTime(); }
    // While the multiplier is raised it counts down and drops it to 1 at 0.
    void Update() override;
};

}  // namespace Ondara
