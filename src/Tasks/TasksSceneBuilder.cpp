#include "Tasks/TasksSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialManager.h"

namespace Ondara {

void AddTasksToGameScene() {
    Engine::GameObject::Create("TasksManager")->AddComponent<Tasks::Triggers::TasksManager>();
    auto* tutorial = Engine::GameObject::Create("TutorialManager")->AddComponent<Tasks::Tutorial::TutorialManager>();
    // Switched off until its steps exist: the game plays as without a tutorial.
    tutorial->disableTutorial = true;
}

}  // namespace Ondara
