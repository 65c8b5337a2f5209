#include "App/GameScene.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/EconomySceneBuilder.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Shipping/ShippingManager.h"
#include "Foundation/FoundationSceneBuilder.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/LocalizationUIManager.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Foundation/Panels/PanelsSceneBuilder.h"
#include "Interface/InterfaceSceneBuilder.h"
#include "LiveOps/LiveOpsSceneBuilder.h"
#include "Network/NetworkSceneBuilder.h"
#include "Tasks/TasksSceneBuilder.h"
#include "Tasks/Tutorial/TutorialManager.h"
#include "World/Rocket/RocketAnimation.h"
#include "World/WorldSceneBuilder.h"

namespace Ondara::App {

namespace {

// A completed rocket trip raises the multiplier unless the tutorial runs its first step.
bool TripRaisesMultiplier() {
    const auto* tutorial = Tasks::Tutorial::TutorialManager::Instance;
    return tutorial == nullptr || tutorial->currentTutorialIndex > 0 || tutorial->disableTutorial;
}

// What a language change refreshes beyond the text elements. The shop's
// prices join once its item manager is in the scene.
void WireLanguageRefresh() {
    auto* refresher = Engine::GameObject::Create("LocalizationUIManager")->AddComponent<Localization::LocalizationUIManager>();
    refresher->popupOwnersReady = [] {
        return ResearchManager::Instance != nullptr && EpicResearchManager::Instance != nullptr &&
               GameColoniesManager::Instance != nullptr && ShippingManager::Instance != nullptr;
    };
    refresher->popupRefreshers = {
        [] { if (ResearchManager::Instance != nullptr) ResearchManager::Instance->RefreshLanguage(); },
        [] { if (EpicResearchManager::Instance != nullptr) EpicResearchManager::Instance->RefreshLanguage(); },
        [] { if (GameColoniesManager::Instance != nullptr) GameColoniesManager::Instance->RefreshLanguage(); },
    };
}

}  // namespace

void BuildGameScene() {
    // Each subsystem adds its own part, lowest first: the economy finds its
    // panels through the navigator, and the world hands the wallet its rocket.
    const PanelsScene panels = AddFoundationToGameScene();
    AddEconomyToGameScene(WorldFigureParts());
    AddWorldToGameScene();
    if (RocketAnimation::Instance != nullptr) RocketAnimation::Instance->tripRaisesMultiplier = TripRaisesMultiplier;
    AddInterfaceToGameScene(panels);
    AddLiveOpsToGameScene();
    AddTasksToGameScene();
    Network::AddNetworkToGameScene();
    WireLanguageRefresh();
}

}  // namespace Ondara::App
