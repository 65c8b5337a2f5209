#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the rocket's state, Situation.
// The rocket rests on its pad while Situation is 0; 1 sends it away to refill.
class RocketAnimation : public Engine::SceneSingleton<RocketAnimation> {
public:
    int Situation = 0;
    bool sceneSmokePerm = false;
};

}  // namespace Ondara
