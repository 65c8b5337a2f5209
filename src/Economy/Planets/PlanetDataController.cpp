/*
 * Finds the current planet in the catalogue and starts the move to another one. PassPlanet sets up
 * the departure: it turns on the planet-changing flag, closes the panels, starts the rocket and
 * gives StoryManager the target index. StoryManager then darkens the screen over later frames and
 * makes the switch itself, so the old planet is still current when PassPlanet returns.
 */
#include "Economy/Planets/PlanetDataController.h"

#include <algorithm>
#include <string>

#include "Economy/KeyStore.h"
#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Economy/Views/GalaxyMapView.h"
#include "Economy/Views/MainUIView.h"
#include "Economy/Views/RocketView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/QuillonAnalytics.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/SaveManagerScript.h"

namespace Ondara::Planets {

// With five planets, 7 becomes 4 and -1 becomes 0; without a catalogue only negative values
// change.
int PlanetDataController::ClampPlanetIndex(int index) {
    const PlanetDataController* controller = Instance;
    if (controller == nullptr || controller->planets.empty()) return std::max(0, index);
    return std::clamp(index, 0, static_cast<int>(controller->planets.size()) - 1);
}

const PlanetData* PlanetDataController::CurrentPlanet() {
    const PlanetDataController* controller = Instance;
    if (controller == nullptr || controller->planets.empty()) return nullptr;
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    // The pointer leads into the catalogue's own vector, so resizing that vector can make it
    // invalid.
    return &controller->planets[static_cast<std::size_t>(ClampPlanetIndex(mapIndex))];
}

void PlanetDataController::PassPlanet(int planetIndex) {
    if (SaveManagerScript::Instance != nullptr) SaveManagerScript::Instance->IsPlanetChanging = true;
    if (GalaxyMapView::Instance != nullptr) GalaxyMapView::Instance->CloseGalaxyPanel();
    ManagerCalls::CloseScenes(false);
    ManagerCalls::DisableBlur();
    const int mapIndex = StoryManager::Instance != nullptr ? StoryManager::Instance->mapIndex : 0;
    Analytics::AnalyticsManager::PlanetPassEvent.Fire(mapIndex, planetIndex);
    if (auto* log = Analytics::QuillonAnalytics::Instance) log->FireLocalEvent(Analytics::LocalGameEventType::PASSED_PLANET);
    if (GalaxyMapView::Instance != nullptr) GalaxyMapView::Instance->ClosePopup();
    if (MainUIView::Instance != nullptr) MainUIView::Instance->DisableUI();
    ManagerCalls::DisableBlur();
    KeyStore().Set(Storage::LocalData::SceneRocket, 1);
    if (AnimalCreator* wallet = AnimalCreator::Instance; wallet != nullptr && wallet->rocketAnimation) {
        wallet->rocketAnimation->Situation = 1;
        wallet->rocketAnimation->sceneSmokePerm = true;
    }
    ManagerCalls::CloseScenes(false);
    StoryManager* story = StoryManager::Instance;
    // Has to be set before NextSceneActivator, which logs it, and before the fade ends, when
    // ChangeTheMap reads it.
    if (story != nullptr) story->changeIndex = planetIndex;
    const double banked = PrestigeManager::Instance != nullptr ? PrestigeManager::Instance->prestigeStable : 0;
    // StoryManager::RateUsHolds tests for the same index 2 and lack of banked points, so the two
    // conditions must change together; otherwise the panel could open without holding back the
    // switch.
    const bool waitForRateUs = planetIndex == 2 && banked == 0;
    if (waitForRateUs) {
        ManagerCalls::OpenScene("rateus", 0, true);
        if (story != nullptr) {
            story->waitingForRateUs = true;
            story->DisableUIObjects();
        }
        if (MainUIView::Instance != nullptr) MainUIView::Instance->ActivateUI();
        ManagerCalls::DisableBlur();
    }
    Analytics::AnalyticsManager::FirePlanetMilestones(planetIndex);
    // Runs in the rate-us case too: the cover still darkens, and only the switch waits.
    if (story != nullptr) story->NextSceneActivator();
}

}  // namespace Ondara::Planets
