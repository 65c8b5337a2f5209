#pragma once

#include "Engine/Core/SingletonView.h"

namespace Ondara {

// The rocket's state as the income loop and a planet pass see it (World/Rocket/RocketAnimation).
// The rocket rests on its pad while Situation is 0; 1 sends it away to refill.
class RocketView : public Engine::SingletonView<RocketView> {
public:
    int Situation = 0;
    bool sceneSmokePerm = false;
};

}  // namespace Ondara
