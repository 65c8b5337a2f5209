#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the banked and gathered science points, loaded from their keys when created, and their income factor.
class PrestigeManager : public Engine::SceneSingleton<PrestigeManager> {
public:
    // More points than years of play at the highest income the game can show
    // would bank; a stored value above it is damaged and reads as 0.
    static constexpr double MAX_STORED_POINTS = 1e18;

    double prestigeStable = 0;
    double prestigeGathered = 0;

    // The income factor of the banked points: prestigeStable × 0.1 × epic k + 1.
    static double IncomeFactor();

protected:
    void Awake() override;
};

}  // namespace Ondara
