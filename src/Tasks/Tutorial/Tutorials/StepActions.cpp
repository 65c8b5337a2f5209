/*
 * Holds the actions that the step scripts are built from: locks and capacities, messages, camera
 * moves, panel checks and the handling of tutorial tasks. Each reaches the game through singletons
 * and copes with a missing one, mostly by doing nothing or ending its wait. A task runs through
 * three of them in order: StartTutorialTask makes it active and shows its card, ReadTutorialTask
 * fetches it, and UntilCompleted waits for its status. The waits that take a token end with it.
 */
#include "Tasks/Tutorial/Tutorials/StepActions.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/DeployAstronautButton.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"
#include "World/Cameras/CameraHelper.h"
#include "World/Cameras/GameCamera.h"
#include "World/Meteors/MeteorManager.h"

namespace Ondara::Tasks::Tutorial::Steps {

// Fields a caller does not name keep the defaults declared in LockedPhase. A false field leaves
// its setting as it is rather than undoing it, so cameraLock = false does not unlock a camera
// locked earlier.
void ApplyLockedPhase(const LockedPhase& phase) {
    AnimalCreator* wallet = AnimalCreator::Instance;
    if (phase.rocket80 && wallet != nullptr) wallet->rocketCapacity = TUTORIAL_ROCKET_CAPACITY;
    if (phase.meteorsOff && MeteorManager::Instance != nullptr) MeteorManager::Instance->disableMeteorSpawning = true;
    if (phase.cameraLock) SetCameraLock(true);
    if (phase.mapLock && TutorialUtils::Instance != nullptr) TutorialUtils::Instance->BlockMapInteraction();
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (phase.firstColonyHolds23 && colonies != nullptr) {
        auto& first = colonies->GetColony(0);
        if (first.colonySpec) first.colonySpec->colonyCapacity = FIRST_COLONY_CAPACITY;
    }
    // This comes last, so if both capacity fields are set and colony 0 is among the built ones, it
    // ends with BUILT_COLONY_CAPACITY.
    if (phase.builtColoniesHold120) SetBuiltColonyCapacity(BUILT_COLONY_CAPACITY);
}

void SetCameraLock(bool locked) {
    if (GameCamera::Instance != nullptr) GameCamera::Instance->SetManualLock(locked);
}

void SetDeployLocked(bool locked) {
    // The lock holds until another call changes it, so a script that needs the button has to
    // unlock it itself.
    if (DeployAstronautButton::Instance != nullptr) DeployAstronautButton::Instance->SetDisabledByTutorial(locked);
}

void SetBuiltColonyCapacity(double capacity, bool backUp) {
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr) return;
    for (GameColoniesManager::ColoniesInGameModel* colony : colonies->GetColonyHouses()) {
        colony->colonySpec->colonyCapacity = capacity;
        // Without backUp the stored backup keeps its earlier value and only the live capacity
        // changes.
        if (backUp) colony->colonySpec->colonyCapacityBackUp = capacity;
    }
}

std::string Text(const std::string& key) { return LocalizationFacade::GetText(key); }

Engine::Task<void> Message(const std::string& key, bool withEntranceAnimation, bool withExitAnimation) {
    TutorialUtils* utils = TutorialUtils::Instance;
    // With no TutorialUtils there is nobody to show the message or take the input, so the script
    // continues at once.
    if (utils == nullptr) co_return;
    auto shown = utils->ShowInformationMessageAndWaitForInput(Text(key), withEntranceAnimation, withExitAnimation);
    co_await shown;
}

Engine::Task<void> MoveCamera(Engine::Vector3 position, Engine::CancellationToken token) {
    Engine::GameObject* camera = CameraHelper::ActiveCameraGameObject();
    // The camera's parent is moved, not the camera, so the camera keeps its own offset within the
    // rig. Without a camera or a parent the call ends at once.
    Engine::Transform* rig = camera != nullptr ? camera->transform()->parent() : nullptr;
    if (rig == nullptr) co_return;
    std::shared_ptr<Engine::Tween> move = Engine::Tweens::Move(rig, position, CAMERA_MOVE_SECONDS);
    // The lambda holds its own share of the tween, so the tween object outlives the wait. The
    // token ends only the wait; nothing here stops the tween.
    auto done = Engine::Async::WaitUntil([move] { return !move->IsActive(); }, token);
    co_await done;
}

Engine::Task<void> Until(std::function<bool()> condition, Engine::CancellationToken token) {
    auto wait = Engine::Async::WaitUntil(std::move(condition), std::move(token));
    co_await wait;
}

Engine::Task<void> Seconds(double seconds, Engine::CancellationToken token) {
    auto wait = Engine::Async::Delay(seconds, Engine::DelayType::SCALED, std::move(token));
    co_await wait;
}

bool IsPanelOpen(const std::string& name) {
    const GameSceneManager* navigator = GameSceneManager::Instance;
    const GameSceneManager::Scene scene = navigator != nullptr ? navigator->GetScene(name) : nullptr;
    // An unknown name throws, because returning false would look like a closed panel and a
    // misspelled name could keep a script waiting forever. With no navigator at all, the answer is
    // simply false.
    if (navigator != nullptr && scene == nullptr) throw std::out_of_range("no panel named " + name);
    return scene != nullptr && scene->isOpen;
}

// Without a navigator nothing counts as open, so a wait for all panels to close ends.
bool IsAnyPanelOpen() { return GameSceneManager::Instance != nullptr && GameSceneManager::Instance->IsAnySceneOpen(); }

void CloseScenes() {
    if (GameSceneManager::Instance != nullptr) GameSceneManager::Instance->CloseScenes(true);
}

Engine::Task<void> StartTutorialTask(int k, Engine::CancellationToken token) {
    if (TutorialUtils* utils = TutorialUtils::Instance) {
        // The previous task's card must be closed before the active task changes and the new card
        // is shown.
        auto closed = utils->WaitForTaskCardClosed();
        co_await closed;
    }
    // The wait above takes no token, so a step destroyed meanwhile is stopped here, before it can
    // change the active task.
    token.ThrowIfCancellationRequested();
    if (Triggers::TasksManager* tasks = Triggers::TasksManager::Instance) tasks->SetActiveTutorialTask(k);
    if (TutorialUtils* utils = TutorialUtils::Instance) utils->ShowTutorialTask();
}

Engine::Task<std::shared_ptr<Model::Task>> ReadTutorialTask(bool rereadWhileEmpty, Engine::CancellationToken token) {
    auto read = [] {
        const Triggers::TasksManager* tasks = Triggers::TasksManager::Instance;
        return tasks != nullptr ? tasks->GetActiveTask(Triggers::TasksManager::TUTORIAL_CATEGORY) : nullptr;
    };
    std::shared_ptr<Model::Task> task = read();
    // With rereadWhileEmpty the result is never null: the slot is read again every
    // TASK_REREAD_SECONDS until it is filled or the token ends the delay. Without it the first
    // read is returned, null included.
    while (task == nullptr && rereadWhileEmpty) {
        auto wait = Engine::Async::Delay(TASK_REREAD_SECONDS, Engine::DelayType::SCALED, token);
        co_await wait;
        task = read();
    }
    co_return task;
}

Engine::Task<void> UntilCompleted(std::shared_ptr<Model::Task> task, Engine::CancellationToken token) {
    // An empty slot has nothing to wait for.
    if (task == nullptr) co_return;
    // Both statuses are accepted, because a task may pass from COMPLETED to COLLECTED between two
    // checks. The captured pointer keeps this task alive even if the slot moves on to another.
    auto done = Engine::Async::WaitUntil([task] { return task->Status == Enums::TaskStatus::COMPLETED || task->Status == Enums::TaskStatus::COLLECTED; }, token);
    co_await done;
}


}  // namespace Ondara::Tasks::Tutorial::Steps
