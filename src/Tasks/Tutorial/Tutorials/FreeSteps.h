#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Tasks/Tutorial/FingerConfig.h"
#include "Tasks/Tutorial/Tutorials/OpeningSteps.h"

namespace Engine {
class Button;
}

namespace Ondara::Tasks::Tutorial::Tutorials {

// The free phase: the first gem reward, a boost bought and run, the first meteor shot.
class TutorialStep10 : public ScriptedStep {
public:
    static constexpr const char* TUTORIAL_BOOST = "Drill Coating";
    static constexpr double NOTICES_AFTER_SECONDS = 5;
    static constexpr double AFTER_GEMS_SECONDS = 2;
    static constexpr double BADGE_SLIDE_AFTER_SECONDS = 5;

    Engine::Ref<Engine::Button> boostCloseButton;
    FingerConfig boostFingerConfig;
    Engine::Ref<Engine::GameObject> shopUI;
    int Order() const override { return 9; }
    Engine::Task<void> ExecuteTutorial() override;
    // A burst of six or seven meteors for the turret, a few seconds from now.
    void SummonMeteors();
    // Shows the Christmas badge (and then the wheel's) and the starter packs'
    // 5 s later, each if its event runs.
    Engine::Task<void> SlideEventBadges();

private:
    Engine::Task<void> BoostPanelWalk();
};

// The tutorial's end: once the colony is worth its planet's price, at least
// half a minute after the scene loaded.
class TutorialStep11 : public ScriptedStep {
public:
    static constexpr float AFTER_LOAD_SECONDS = 30;
    int Order() const override { return 10; }
    bool CanExecute() override;
    Engine::Task<void> ExecuteTutorial() override;
};

}  // namespace Ondara::Tasks::Tutorial::Tutorials
