#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// What the income loop asks of the HUD's deploy button; the interface's
// DeployAstronautButton fills it in. Instance is null while there is no HUD.
class DeployButtonView : public Engine::Behaviour {
public:
    static inline DeployButtonView* Instance = nullptr;

    // The advanced hold mode: refused requests play no refusal sound.
    bool specialAstronautButton = false;

    // The economy's lock: true while no astronaut can be sent.
    virtual void SetDisable(bool value) = 0;
    // One frame of a hold, after the economy's own timer step.
    virtual void TutorialChecker() = 0;
    // Ends a hold (focus changes end it too).
    virtual void ButtonUpPhase() = 0;
    // Switches to the advanced hold mode (the one-click deploy research).
    virtual void ActivateHoldButton() = 0;

protected:
    // A second button removes itself (the component only).
    bool OnBeforeAwake() override {
        if (Instance != nullptr && Instance != this) {
            Engine::Destroy(this);
            return false;
        }
        Instance = this;
        return true;
    }
    void OnAfterDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Ondara
