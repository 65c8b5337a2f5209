#pragma once

#include "Engine/Core/SceneSingleton.h"

namespace Ondara {

// Stand-in until its subsystem is built: SituDecider refreshes the fast-forward panel; nothing to refresh yet.
class ReBootManager : public Engine::SceneSingleton<ReBootManager> {
public:
    // Refreshes the fast-forward panel for the current state; nothing to refresh yet.
    void SituDecider() {}
};

}  // namespace Ondara
