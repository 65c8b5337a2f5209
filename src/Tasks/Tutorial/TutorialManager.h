#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Foundation/Views/TutorialView.h"
#include "Tasks/Tutorial/Tutorial.h"

namespace Ondara::Tasks::Tutorial {

// Runs the tutorial's steps one at a time: finds them among its children,
// keeps the step reached under "TutorialIndex", skips the tutorial for players
// plainly past it, runs the current step once it can start and moves on when
// it reports that it is finished.
class TutorialManager : public Engine::SceneSingleton<TutorialManager, TutorialView> {
public:
    static constexpr int STEP_COUNT = 11;
    static constexpr int LOCKED_PHASE_LAST_STEP = 8;
    static constexpr double LOOP_SECONDS = 1;
    // Signs of a player past the tutorial.
    static constexpr int SKIP_ABOVE_LEGACY_SITUATION = 30;
    static constexpr double SKIP_ABOVE_LIFETIME_EARNINGS = 1000;
    // The development switch: set (to anything but "0") in a developer build,
    // the game plays without the tutorial. Player builds ignore it.
    static constexpr const char* DISABLE_VARIABLE = "ONDARA_NO_TUTORIAL";

    std::vector<Engine::Ref<Tutorial>> tutorialList;
    Engine::Ref<Tutorial> currentTutorial;
    int currentTutorialIndex = 0;
    Engine::Ref<Engine::GameObject> tutorialUI;
    double tutorialBoostCooldown = 1800;  // seconds
    // Honoured only in developer builds (see DISABLE_VARIABLE).
    bool disableTutorial = false;

    // Whether this build is one where the development switch may be set, and whether it is.
    static bool DevelopmentSwitchAllowed();
    static bool DisabledForDevelopment();

    bool IsLockedPhaseOver() const override { return currentTutorialIndex > LOCKED_PHASE_LAST_STEP || disableTutorial; }
    bool IsTutorialFinished() const override { return currentTutorialIndex >= StepCount() || disableTutorial; }
    int StepCount() const { return tutorialList.empty() ? STEP_COUNT : static_cast<int>(tutorialList.size()); }
    Tutorial* GetTutorialAt(int order) const;
    void FinishTutorial();

protected:
    void Awake() override;
    void Start() override;

private:
    void InitializeTutorials();
    void ApplySkipRule();
    void InitializeCurrentTutorial();
    Engine::Task<void> TutorialExecutionTask();
};

}  // namespace Ondara::Tasks::Tutorial
