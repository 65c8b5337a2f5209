#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include <vector>
#include "Tasks/Tutorial/FingerConfig.h"
#include "Tasks/Tutorial/Tutorials/OpeningSteps.h"

namespace Ondara {
class DeployAstronautButton;
class MinimizeMaximize;
class TextEmphasizeEffect;
}

namespace Ondara::Tasks::Tutorial::Tutorials {

// The HUD's maximized layout and its big deploy button, until a population of 80.
class TutorialStep08 : public ScriptedStep {
public:
    Engine::Vector3 cameraPosition{1, 0, 20};
    FingerConfig astronautExpandButtonFingerConfig;
    FingerConfig astronautMaximizedButtonFingerConfig;
    int Order() const override { return 7; }
    Engine::Task<void> ExecuteTutorial() override;
};

// The rocket multiplier, then the end of the locked phase.
class TutorialStep09 : public ScriptedStep {
public:
    Engine::Ref<TextEmphasizeEffect> rocketMultiplierText;
    FingerConfig rocketMultiplierFingerConfig;
    FingerConfig astronautButtonFingerConfig;
    FingerConfig bigAstronautButtonFingerConfig;
    int Order() const override { return 8; }
    Engine::Task<void> ExecuteTutorial() override;

    // The finger that follows the deploy button the HUD shows.
    void ShowFinger();
    void DisableFinger();

protected:
    void OnDestroy() override { FollowingFinger(false); }

private:
    void FollowingFinger(bool on);
    // The handlers attached, by the objects whose events they hang on.
    Engine::Ref<MinimizeMaximize> followedHud;
    Engine::Ref<DeployAstronautButton> followedDeploy;
    std::vector<Engine::Event<>::ListenerId> hudListeners;
    std::vector<Engine::Event<>::ListenerId> deployListeners;
};

}  // namespace Ondara::Tasks::Tutorial::Tutorials
