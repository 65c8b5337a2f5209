#pragma once

#include "Economy/Views/DeployButtonView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the deploy button's hold state, its lock (Disable) and its per-frame hold step.
// The HUD's deploy button. It only queues creation requests and drives the
// economy's creation timer; the income loop decides when an astronaut leaves.
class DeployAstronautButton : public Engine::SceneSingleton<DeployAstronautButton, DeployButtonView> {
public:
    static constexpr float SOUND_INTERVAL = 0.2f;

    float astroCreateSoundTimer = 3;
    bool buttonsGreyed = false;
    Engine::Ref<Engine::GameObject> bigAstronautButton;
    Engine::Ref<Engine::GameObject> advancedBigAstronautButton;

    void ActivateHoldButton() override;
    void ButtonDownPhase();
    void ButtonUpPhase() override;
    void SetDisable(bool value) override;
    bool Disable() const { return disable; }
    void TutorialChecker() override;

private:
    void PlayCreateSound();
    bool disable = false;
};

}  // namespace Ondara
