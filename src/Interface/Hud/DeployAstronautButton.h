#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the deploy button's hold state, its lock (Disable) and its per-frame hold step.
// The HUD's deploy button. It only queues creation requests and drives the
// economy's creation timer; the income loop decides when an astronaut leaves.
class DeployAstronautButton : public Engine::SceneSingleton<DeployAstronautButton> {
public:
    static constexpr float SOUND_INTERVAL = 0.2f;

    bool specialAstronautButton = false;  // the advanced hold mode
    bool disabledByTutorial = false;
    bool creatorButtonPerm = false;       // held
    float astroCreateSoundTimer = 3;
    bool buttonsGreyed = false;
    Engine::Ref<Engine::GameObject> bigAstronautButton;
    Engine::Ref<Engine::GameObject> advancedBigAstronautButton;

    void ActivateHoldButton();
    void ButtonDownPhase();
    void ButtonUpPhase();
    // The economy's lock; ignored while the tutorial's lock is on.
    void SetDisable(bool value);
    bool Disable() const { return disable; }
    // One frame of a hold, while the bottom bar is shown.
    void TutorialChecker();

private:
    void PlayCreateSound();
    bool disable = false;
};

}  // namespace Ondara
