/*
 * Runs the two tutorial steps played around the HUD's minimized and maximized layouts. Each script
 * awaits the base opening, applies a locked phase, starts a numbered task, points a finger at the
 * deploy button and sets isFinished as its last act. TutorialStep08 shows its fingers at fixed
 * points of the script, while TutorialStep09 keeps its finger matched to the HUD through listeners
 * that FollowingFinger attaches and detaches. The deploy lock carries over between them: the first
 * ends with it on and the second turns it off.
 */
#include "Tasks/Tutorial/Tutorials/HudSteps.h"

#include "Economy/Wallet/AnimalCreator.h"
#include "Economy/Widgets/TextEmphasizeEffect.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Interface/Hud/MinimizeMaximize.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "Tasks/Tutorial/Tutorials/StepActions.h"

namespace Ondara::Tasks::Tutorial::Tutorials {

using namespace Steps;

Engine::Task<void> TutorialStep08::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({.cameraLock = false, .builtColoniesHold120 = true});
    SetDeployLocked(true);
    auto camera = MoveCamera(cameraPosition);
    co_await camera;
    // The phase was applied with cameraLock off; the lock is set here, once MoveCamera has
    // finished.
    SetCameraLock(true);
    auto start = StartTutorialTask(5);
    co_await start;
    TutorialUtils* utils = TutorialUtils::Instance;
    if (utils != nullptr) utils->ShowFinger(astronautExpandButtonFingerConfig, true);
    // A missing MinimizeMaximize counts as maximized, so the script goes on instead of waiting for
    // a HUD that is gone.
    auto maximized = Until([] { return MinimizeMaximize::Instance == nullptr || !MinimizeMaximize::Instance->IsMinimized(); });
    co_await maximized;
    // Instance is read again after the wait, because the object may have gone while the coroutine
    // was suspended.
    if ((utils = TutorialUtils::Instance) != nullptr) {
        utils->DisableFinger(astronautExpandButtonFingerConfig, true);
        utils->ShowFinger(astronautMaximizedButtonFingerConfig, true);
    }
    SetDeployLocked(false);
    auto read = ReadTutorialTask(false);
    std::shared_ptr<Model::Task> task = co_await read;
    auto completed = UntilCompleted(task);
    co_await completed;
    if ((utils = TutorialUtils::Instance) != nullptr) {
        utils->DisableFinger(astronautMaximizedButtonFingerConfig, true);
        utils->HideWithAnimation();
    }
    SetDeployLocked(true);
    isFinished = true;
}

void TutorialStep09::ShowFinger() {
    const DeployAstronautButton* deploy = DeployAstronautButton::Instance;
    // While Disable() holds, whatever finger is up stays as it is; taking it down is left to the
    // OnButtonDisabled handler.
    if (deploy != nullptr && deploy->Disable()) return;
    DisableFinger();
    TutorialUtils* utils = TutorialUtils::Instance;
    if (utils == nullptr) return;
    // Here a missing HUD counts as minimized, the reverse of the wait in TutorialStep08.
    const bool minimized = MinimizeMaximize::Instance == nullptr || MinimizeMaximize::Instance->IsMinimized();
    utils->ShowFinger(minimized ? astronautButtonFingerConfig : bigAstronautButtonFingerConfig, false);
}

void TutorialStep09::DisableFinger() {
    // No config is named, since nothing records which of the two deploy fingers is up.
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->DisableFinger(nullptr, false);
}

void TutorialStep09::FollowingFinger(bool on) {
    // Old handlers come off first, so two calls with true do not attach them twice. They are
    // removed from the objects kept in followedHud and followedDeploy, not from the current
    // Instance, which may be another object by now. Index 0 is the id of the first event and index
    // 1 that of the second, matching the order in which the lists are filled below.
    if (MinimizeMaximize* hud = followedHud.Get()) {
        hud->OnHUDMaximized.RemoveListener(hudListeners.size() > 0 ? hudListeners[0] : -1);
        hud->OnHUDMinimized.RemoveListener(hudListeners.size() > 1 ? hudListeners[1] : -1);
    }
    if (DeployAstronautButton* deploy = followedDeploy.Get()) {
        deploy->OnButtonDisabled.RemoveListener(deployListeners.size() > 0 ? deployListeners[0] : -1);
        deploy->OnButtonEnabled.RemoveListener(deployListeners.size() > 1 ? deployListeners[1] : -1);
    }
    hudListeners.clear();
    deployListeners.clear();
    followedHud = nullptr;
    followedDeploy = nullptr;
    if (!on) return;
    DeployAstronautButton* deploy = DeployAstronautButton::Instance;
    // The handlers run only on later changes, so the finger for the present state is shown at
    // once.
    if (deploy != nullptr && !deploy->Disable()) ShowFinger();
    if (MinimizeMaximize* hud = MinimizeMaximize::Instance) {
        followedHud = hud;
        // The handlers capture this, so they must be detached before the step goes; OnDestroy
        // calls FollowingFinger(false) for that.
        hudListeners = {hud->OnHUDMaximized.AddListener([this] { ShowFinger(); }),
                        hud->OnHUDMinimized.AddListener([this] { ShowFinger(); })};
    }
    if (deploy != nullptr) {
        followedDeploy = deploy;
        deployListeners = {deploy->OnButtonDisabled.AddListener([this] { DisableFinger(); }),
                           deploy->OnButtonEnabled.AddListener([this] { ShowFinger(); })};
    }
}

Engine::Task<void> TutorialStep09::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({.builtColoniesHold120 = true});
    SetDeployLocked(false);
    auto start = StartTutorialTask(6);
    co_await start;
    FollowingFinger(true);
    auto raised = Until([] { return AnimalCreator::Instance == nullptr || AnimalCreator::Instance->astroMultiplier > 1; });
    co_await raised;
    // Detaching keeps a HUD or button event from putting the deploy finger back during the
    // multiplier's explanation. It hides no finger by itself, which is why the end of the script
    // also calls DisableFinger.
    FollowingFinger(false);
    if (TextEmphasizeEffect* text = rocketMultiplierText.Get()) text->Emphasize();
    TutorialUtils* utils = TutorialUtils::Instance;
    if (utils != nullptr) utils->ShowFinger(rocketMultiplierFingerConfig, true);
    auto explain = Message("tutorial_rocket", true, true);
    co_await explain;
    if ((utils = TutorialUtils::Instance) != nullptr) utils->DisableFinger(rocketMultiplierFingerConfig, true);
    auto read = ReadTutorialTask(false);
    // The slot is read once; if it is empty, UntilCompleted returns at once and the script moves
    // on.
    std::shared_ptr<Model::Task> task = co_await read;
    FollowingFinger(true);
    auto completed = UntilCompleted(task);
    co_await completed;
    FollowingFinger(false);
    DisableFinger();
    if ((utils = TutorialUtils::Instance) != nullptr) utils->HideWithAnimation();
    // Replaces the TUTORIAL_ROCKET_CAPACITY that ApplyLockedPhase writes when rocket80 is set.
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->rocketCapacity = NORMAL_ROCKET_CAPACITY;
    auto finish = Message("tutorial_finish", true, true);
    co_await finish;
    SetCameraLock(false);
    if ((utils = TutorialUtils::Instance) != nullptr) utils->ActivateMapInteraction();
    // The event badges stay off the column until step 10 slides them in.
    if (SpecialEventManager* events = SpecialEventManager::Instance) {
        events->HideHalloweenBadge();
        events->HideChristmasBadge();
        events->HideWheelOfFortuneBadge();
        events->HideStarterPacksBadge();
    }
    isFinished = true;
}

}  // namespace Ondara::Tasks::Tutorial::Tutorials
