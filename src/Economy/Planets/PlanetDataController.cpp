#include "Economy/Planets/PlanetDataController.h"

#include <algorithm>
#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Seams/PrestigeManager.h"
#include "Economy/Seams/QuillonAnalytics.h"
#include "Economy/Seams/RocketAnimation.h"
#include "Economy/Seams/SeamCalls.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"
#include "Interface/GalaxyPanelController.h"
#include "Interface/MainUIController.h"

namespace Ondara::Planets {

int PlanetDataController::ClampPlanetIndex(int index) {
    const PlanetDataController* controller = Instance;
    if (controller == nullptr || controller->planets.empty()) return std::max(0, index);
    return std::clamp(index, 0, static_cast<int>(controller->planets.size()) - 1);
}

const PlanetData* PlanetDataController::CurrentPlanet() {
    const PlanetDataController* controller = Instance;
    if (controller == nullptr || controller->planets.empty()) return nullptr;
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    return &controller->planets[static_cast<std::size_t>(ClampPlanetIndex(mapIndex))];
}

void PlanetDataController::PassPlanet(int planetIndex) {
    if (SaveManagerScript::Instance != nullptr) SaveManagerScript::Instance->IsPlanetChanging = true;
    if (GalaxyPanelController::Instance != nullptr) GalaxyPanelController::Instance->CloseGalaxyPanel();
    SeamCalls::CloseScenes(false);
    SeamCalls::DisableBlur();
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    Analytics::AnalyticsManager::PlanetPassEvent.Fire(mapIndex, planetIndex);
    QuillonAnalytics::FireLocalEvent(LocalEventType::PASSED_PLANET);
    if (GalaxyPanelController::Instance != nullptr) GalaxyPanelController::Instance->ClosePopup();
    if (MainUIController::Instance != nullptr) MainUIController::Instance->DisableUI();
    SeamCalls::DisableBlur();
    KeyStore().Set(Storage::LocalData::SceneRocket, 1);
    if (AnimalCreator* wallet = AnimalCreator::Instance; wallet != nullptr && wallet->rocketAnimation) {
        wallet->rocketAnimation->Situation = 1;
        wallet->rocketAnimation->sceneSmokePerm = true;
    }
    SeamCalls::CloseScenes(false);
    StoryManager* story = StoryManager::Instance;
    if (story != nullptr) story->changeIndex = planetIndex;
    const double banked = PrestigeManager::Instance != nullptr ? PrestigeManager::Instance->prestigeStable : 0;
    const bool waitForRateUs = planetIndex == 2 && banked == 0;
    if (waitForRateUs) {
        SeamCalls::OpenScene("rateus", 0, true);
        if (story != nullptr) {
            story->waitingForRateUs = true;
            story->DisableUIObjects();
        }
        if (MainUIController::Instance != nullptr) MainUIController::Instance->ActivateUI();
        SeamCalls::DisableBlur();
    }
    Analytics::AnalyticsManager::FirePlanetMilestones(planetIndex);
    if (story != nullptr) story->NextSceneActivator();
}

}  // namespace Ondara::Planets
