#include "Tasks/TasksSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Tasks/Panel/TaskPanelBuild.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "Tasks/Tutorial/TutorialUtils.h"

namespace Ondara {

void AddTasksToGameScene() {
    Engine::GameObject::Create("TasksManager")->AddComponent<Tasks::Triggers::TasksManager>();
    auto* tutorial = Engine::GameObject::Create("TutorialManager")->AddComponent<Tasks::Tutorial::TutorialManager>();
    // Switched off until its steps exist: the game plays as without a tutorial.
    tutorial->disableTutorial = true;

    // The HUD's task strip and the tasks panel; a collect blocks taps with the tutorial's blocker.
    Tasks::Tutorial::AddTutorialUtilsToGameScene();
    Tasks::UI::BuildTaskBar();
    if (GameSceneManager* navigator = GameSceneManager::Instance) Tasks::UI::BuildTasksPanel(*navigator);
}

}  // namespace Ondara
