#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the gems of the mini-game's last stage, which remote configuration writes once the game scene runs.
// The snowman mini-game.
class SnowmanManager : public Engine::SceneSingleton<SnowmanManager> {
public:
    double step4GemAmount = 100;
};

}  // namespace Ondara
