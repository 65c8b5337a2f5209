#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Watches the frame rate over the first two minutes of the game scene; when
// the mean of the per-frame rates is below minFps it raises the settings'
// frame-rate drop event once, and the settings switch the game to its
// low-performance mode and say so. Once a drop has been handled
// ("lowfpssetting" is 1) it never samples again.
class LowResPanelChecker : public Engine::Behaviour {
public:
    static constexpr float SAMPLE_SECONDS = 120;
    static constexpr const char* PANEL = "lowResPanel";

    float minFps = 25;
    float totalFps = 0;
    float totalFrameCount = 0;

    // Bound to the panel's button: closes every open panel.
    void CloseLowFpsPanel();

protected:
    void Start() override;

private:
    Engine::Coroutine Sample();
};

}  // namespace Ondara
