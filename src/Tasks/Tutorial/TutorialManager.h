#pragma once

#include "Foundation/Views/TutorialView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara::Tasks::Tutorial {

// Stand-in until its subsystem is built: the tutorial's step in progress (read from "TutorialIndex"), its switch, the two phase questions and the boost cooldown that remote configuration writes.
// The tutorial, as far as other parts ask about it: the step in progress and
// the switch. The steps themselves come with the tutorial.
class TutorialManager : public Engine::SceneSingleton<TutorialManager, TutorialView> {
public:
    static constexpr int STEP_COUNT = 11;
    static constexpr int LOCKED_PHASE_LAST_STEP = 8;

    double tutorialBoostCooldown = 1800;  // seconds
    int currentTutorialIndex = 0;
    bool disableTutorial = false;
    int tutorialStepCount = STEP_COUNT;

    bool IsLockedPhaseOver() const override { return currentTutorialIndex > LOCKED_PHASE_LAST_STEP || disableTutorial; }
    bool IsTutorialFinished() const override { return currentTutorialIndex >= tutorialStepCount || disableTutorial; }

protected:
    void Awake() override;
};

}  // namespace Ondara::Tasks::Tutorial
