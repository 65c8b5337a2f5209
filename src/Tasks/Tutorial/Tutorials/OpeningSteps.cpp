/*
 * Scripts the first three tutorial steps, from the rocket's landing to the end of the first task.
 * State passes from one to the next: the deploy button is locked by the first, unlocked by the
 * second and locked again by the third. The finger and shouldEmphasizeAstronauts are likewise
 * switched on in TutorialStep02 and off in TutorialStep03, so the steps depend on running in
 * order.
 */
#include "Tasks/Tutorial/Tutorials/OpeningSteps.h"

#include "Economy/Views/RocketView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "Tasks/Tutorial/Tutorials/StepActions.h"
#include "World/Rocket/RocketAnimation.h"

namespace Ondara::Tasks::Tutorial::Tutorials {

using namespace Steps;

Engine::Task<void> TutorialStep01::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    Analytics::AnalyticsManager::TutorialBeginEvent.Fire();
    ApplyLockedPhase({.firstColonyHolds23 = true});
    CloseScenes();
    SetDeployLocked(true);
    if (RocketAnimation* rocket = RocketAnimation::Instance) rocket->StartRocketPos();
    // Each wait ends with this step's object.
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    auto camera = MoveCamera(cameraCenterPosition);
    co_await camera;
    // A missing RocketView ends the wait at once, so the messages still come.
    auto landed = Engine::Async::WaitUntil([] { return RocketView::Instance == nullptr || RocketView::Instance->Situation == 0; }, token);
    co_await landed;
    SetDeployLocked(true);
    // Only the first message asks for the entrance animation and only the second for the exit, so
    // none is asked for between the two.
    auto welcome = Message("tutorial_1", true, false);
    co_await welcome;
    auto deploy = Message("tutorial_2", false, true);
    co_await deploy;
    CloseScenes();
    isFinished = true;
}

Engine::Task<void> TutorialStep02::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({.mapLock = false, .firstColonyHolds23 = true});
    TutorialUtils* utils = TutorialUtils::Instance;
    if (utils != nullptr) utils->ShowFinger(astronautButtonFingerConfig, true);
    // ApplyLockedPhase was told to skip the map lock; it is applied here, after the finger is
    // shown.
    if (utils != nullptr) utils->BlockMapInteraction();
    CloseScenes();
    if (utils != nullptr) utils->ShowInformationMessage(Text("tutorial_3"), true);
    SetDeployLocked(false);
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->shouldEmphasizeAstronauts = true;
    auto firstOut = Until([] {
        const AnimalCreator* wallet = AnimalCreator::Instance;
        // Either count is enough: with astronautNum at 0 and walkingnum at 1 the sum is 1 and the
        // wait ends.
        return wallet == nullptr || wallet->astronautNum + wallet->walkingnum > 0;
    });
    co_await firstOut;
    if (TutorialUtils* now = TutorialUtils::Instance) {
        now->HideTutorialMessage(true);
        // The step does not finish until the message has closed, so the next step starts without
        // it.
        auto closed = now->WaitForMessageClosed();
        co_await closed;
    }
    CloseScenes();
    if (TutorialUtils* now = TutorialUtils::Instance) now->DisableInformationMessage();
    isFinished = true;
}

Engine::Task<void> TutorialStep03::ExecuteTutorial() {
    auto opening = Tutorial::ExecuteTutorial();
    co_await opening;
    ApplyLockedPhase({.firstColonyHolds23 = true});
    CloseScenes();
    auto start = StartTutorialTask(0);
    co_await start;
    // With true the read repeats until the slot holds a task; a single early read could return
    // null, and UntilCompleted would then return at once.
    auto read = ReadTutorialTask(true);
    auto task = co_await read;
    auto completed = UntilCompleted(task);
    co_await completed;
    if (TutorialUtils* utils = TutorialUtils::Instance) {
        utils->DisableFinger(astronautButtonFingerConfig, true);
        utils->HideWithAnimation();
    }
    SetDeployLocked(true);
    if (AnimalCreator* wallet = AnimalCreator::Instance) wallet->shouldEmphasizeAstronauts = false;
    isFinished = true;
}

}  // namespace Ondara::Tasks::Tutorial::Tutorials
