#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Slider.h"

namespace Ondara {

// The HUD slider of the time left on the rocket multiplier, refreshed once a
// second of game time until the scene ends.
class RocketMultiplierTimerDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> slider;

protected:
    void Start() override { Refresh().Forget(); }

private:
    Engine::Task<void> Refresh();
};

}  // namespace Ondara
