#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the solar panels' start flag and their look for the two epic levels.
class GameSiloManager : public Engine::SceneSingleton<GameSiloManager> {
public:
    bool hasGameStarted = false;
    int solarEfficiencyLevel = 0;
    int solarStorageLevel = 0;

    // Matches the panels' look to the two epic levels.
    void FixSolarPanelVisual(int efficiencyLevel, int storageLevel) {
        solarEfficiencyLevel = efficiencyLevel;
        solarStorageLevel = storageLevel;
    }
};

}  // namespace Ondara
