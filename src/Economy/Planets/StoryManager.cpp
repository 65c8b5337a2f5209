#include "Economy/Planets/StoryManager.h"

#include <algorithm>

#include "Economy/KeyStore.h"
#include "Economy/Planets/PlanetDataController.h"
#include "Engine/Platform/Log.h"
#include "Foundation/Storage/LocalData.h"

namespace Ondara {

void StoryManager::Awake() {
    auto& store = KeyStore();
    mapIndex = Planets::PlanetDataController::ClampPlanetIndex(store.GetInt(Storage::LocalData::Map));
    gemRewardSitu = store.GetInt(Storage::LocalData::GemRewardSitu);
}

void StoryManager::DisableUIObjects() {
    for (auto* part : {&MainUIBottomBar, &topHudGO, &notifUIGO, &bottomHudUIGO}) {
        if (*part) (*part)->SetActive(false);
    }
}

void StoryManager::NextSceneActivator() {
    nextSceneRequested = true;
    Engine::Log::Info("[StoryManager] Planet change to " + std::to_string(changeIndex) + " requested.");
}

}  // namespace Ondara
