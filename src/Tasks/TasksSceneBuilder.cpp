#include "Tasks/TasksSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Tasks/Panel/TaskPanelBuild.h"
#include "Tasks/Triggers/TasksManager.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "Tasks/Tutorial/TutorialSceneBuild.h"

namespace Ondara {

void AddTasksToGameScene() {
    Engine::GameObject::Create("TasksManager")->AddComponent<Tasks::Triggers::TasksManager>();

    // The HUD's task strip and the tasks panel; a collect blocks taps with the
    // tutorial's blocker, and the tutorial's card stands in the strip.
    Tasks::UI::BuildTaskBar();
    if (GameSceneManager* navigator = GameSceneManager::Instance) Tasks::UI::BuildTasksPanel(*navigator);
    Tasks::Tutorial::AddTutorialToGameScene(Tasks::Tutorial::TutorialManager::DisabledForDevelopment());
}

}  // namespace Ondara
