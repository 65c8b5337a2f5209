#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Vector3.h"
#include "Tasks/Catalogue/TaskModel.h"

namespace Ondara::Tasks::Tutorial::Steps {

// What the steps do alike: the locked-phase settings, messages, camera moves,
// waits, the tutorial-task interlock and the deploy and panel locks.

// Which of the locked-phase settings a step applies at its start. None of
// them is saved: a reload starts from the scene's own values.
struct LockedPhase {
    bool rocket80 = true;
    bool meteorsOff = true;
    bool cameraLock = true;
    bool mapLock = true;
    bool firstColonyHolds23 = false;
    bool builtColoniesHold120 = false;
};

inline constexpr double TUTORIAL_ROCKET_CAPACITY = 80;
inline constexpr double NORMAL_ROCKET_CAPACITY = 100;
inline constexpr double FIRST_COLONY_CAPACITY = 23;
inline constexpr double BUILT_COLONY_CAPACITY = 120;
inline constexpr float CAMERA_MOVE_SECONDS = 1.0f;
inline constexpr double TASK_REREAD_SECONDS = 0.5;

void ApplyLockedPhase(const LockedPhase& phase);
void SetCameraLock(bool locked);
void SetDeployLocked(bool locked);
// Every built colony's type holds that many; with backUp its base value too.
void SetBuiltColonyCapacity(double capacity, bool backUp = false);

// The text of a key, or an empty text when it has none.
std::string Text(const std::string& key);
Engine::Task<void> Message(const std::string& key, bool withEntranceAnimation, bool withExitAnimation);

// The waits below end as cancelled with the token (a step's object destroyed).
// The camera rig moves to the position in a second; the wait ends with the move.
Engine::Task<void> MoveCamera(Engine::Vector3 position, Engine::CancellationToken token);
// Polled once per frame until it holds.
Engine::Task<void> Until(std::function<bool()> condition, Engine::CancellationToken token);
Engine::Task<void> Seconds(double seconds, Engine::CancellationToken token);

bool IsPanelOpen(const std::string& name);
bool IsAnyPanelOpen();
void CloseScenes();

// The interlock: the previous card closed, then the slot takes task k.
Engine::Task<void> StartTutorialTask(int k, Engine::CancellationToken token);
// The slot's task, read again every half second while empty when asked.
Engine::Task<std::shared_ptr<Model::Task>> ReadTutorialTask(bool rereadWhileEmpty, Engine::CancellationToken token);
Engine::Task<void> UntilCompleted(std::shared_ptr<Model::Task> task, Engine::CancellationToken token);

}  // namespace Ondara::Tasks::Tutorial::Steps
