#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// The research panel's buy-count buttons as the epic research refreshes them
// (Interface/Research/ResearchMultiplierButtons).
class ResearchMultiplierView : public Engine::Behaviour {
public:
    virtual void UpdateMultiplierButtons() = 0;
};

}  // namespace Ondara
