#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in for the rocket until the colony world lands: only its state. The
// rocket rests on its pad while Situation is 0; 1 sends it away to refill.
class RocketAnimation : public Engine::SceneSingleton<RocketAnimation> {
public:
    int Situation = 0;
    bool sceneSmokePerm = false;
};

}  // namespace Ondara
