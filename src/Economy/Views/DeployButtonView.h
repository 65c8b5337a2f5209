#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// What the economy asks of the HUD's deploy button: its hold state, its lock
// and the per-frame step of a hold. Interface/Hud/DeployAstronautButton is it.
class DeployButtonView : public Engine::SingletonView<DeployButtonView> {
public:
    bool specialAstronautButton = false;  // the advanced hold mode
    bool disabledByTutorial = false;
    bool creatorButtonPerm = false;       // held

    virtual void ActivateHoldButton() = 0;
    virtual void ButtonUpPhase() = 0;
    // The economy's lock; ignored while the tutorial's lock is on.
    virtual void SetDisable(bool value) = 0;
    // One frame of a hold, while the bottom bar is shown.
    virtual void TutorialChecker() = 0;
};

}  // namespace Ondara
