#pragma once

#include "Economy/Views/RocketView.h"
#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: the rocket's state, Situation.
class RocketAnimation : public Engine::SceneSingleton<RocketAnimation, RocketView> {};

}  // namespace Ondara
