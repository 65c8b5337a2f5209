#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// The planet the colony stands on. Until planet progression lands this holds
// only what the economy reads and sets: the planet index (loaded from "map"
// and clamped to the catalogue), the first gem reward flag, the pending pass.
class StoryManager : public Engine::SceneSingleton<StoryManager> {
public:
    int mapIndex = 0;
    int gemRewardSitu = 0;
    int changeIndex = 0;
    bool waitingForRateUs = false;
    bool nextSceneRequested = false;
    Engine::Ref<Engine::GameObject> MainUIBottomBar;
    Engine::Ref<Engine::GameObject> topHudGO;
    Engine::Ref<Engine::GameObject> notifUIGO;
    Engine::Ref<Engine::GameObject> bottomHudUIGO;

    // Hides the HUD parts.
    void DisableUIObjects();
    // Starts the switch to changeIndex; the switch itself comes with planet progression.
    void NextSceneActivator();

protected:
    void Awake() override;
};

}  // namespace Ondara
