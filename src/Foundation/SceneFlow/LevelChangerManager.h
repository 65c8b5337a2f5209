#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Slider.h"

namespace Ondara {

// The loading scene's loader: waits for the localization package to choose its
// locale, then loads the target scene in the background and switches to it.
class LevelChangerManager : public Engine::Behaviour {
public:
    static constexpr double START_WAIT_SECONDS = 0.5;
    static constexpr double ACTIVATION_WAIT_SECONDS = 0.5;
    static constexpr float LOCALE_TIMEOUT_SECONDS = 30.0f;
    static constexpr float ACTIVATION_PROGRESS = 0.89f;

    Engine::Ref<Engine::Slider> slider;
    int targetScene = 1;

    // The slider's value while the locale is chosen (0 to 50) and while the scene loads (50 to 100).
    static int LocaleSliderValue(float downloadFraction);
    static int SceneSliderValue(float loadProgress);

protected:
    void Start() override;

private:
    Engine::Task<void> LoadTargetScene(Engine::CancellationToken token);
    void ShowProgress(int value);
};

}  // namespace Ondara
