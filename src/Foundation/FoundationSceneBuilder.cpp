#include "Foundation/FoundationSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Notifications/NotifManager.h"

namespace Ondara {

PanelsScene AddFoundationToGameScene() {
    PanelsScene panels = AddPanelsToGameScene();
    Engine::GameObject::Create("NotifManager")->AddComponent<NotifManager>();
    return panels;
}

}  // namespace Ondara
