#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in for fast forward until its owner lands.
class ReBootManager : public Engine::SceneSingleton<ReBootManager> {
public:
    // Refreshes the fast-forward panel for the current state; nothing to refresh yet.
    void SituDecider() {}
};

}  // namespace Ondara
