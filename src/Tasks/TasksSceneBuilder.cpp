#include "Tasks/TasksSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Tasks/Tutorial/TutorialManager.h"

namespace Ondara {

void AddTasksToGameScene() {
    auto* tutorial = Engine::GameObject::Create("TutorialManager")->AddComponent<Tasks::Tutorial::TutorialManager>();
    // Switched off until its steps exist: the game plays as without a tutorial.
    tutorial->disableTutorial = true;
}

}  // namespace Ondara
