#include "Foundation/FoundationSceneBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/Notifications/NotifManager.h"

namespace Ondara {

PanelsScene AddFoundationToGameScene() {
    PanelsScene panels = AddPanelsToGameScene();
    Engine::GameObject::Create("NotifManager")->AddComponent<NotifManager>();
    // Kept from the first load on; a later load's copy removes itself.
    Engine::GameObject::Create("QuillonAnalytics")->AddComponent<Analytics::QuillonAnalytics>();
    return panels;
}

}  // namespace Ondara
