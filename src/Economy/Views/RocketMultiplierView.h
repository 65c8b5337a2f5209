#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The rocket multiplier's countdown as the income loop restarts it and the epic
// research lengthens it (World/Rocket/RocketMultiplierTimer).
class RocketMultiplierView : public Engine::SingletonView<RocketMultiplierView> {
public:
    static constexpr float BASE_SECONDS = 300;

    float Timer = 0;
    float MaxTime = BASE_SECONDS;

    // MaxTime = epic duration factor t × 300; Timer is left alone.
    virtual void UpdateMaxTime() = 0;
};

}  // namespace Ondara
