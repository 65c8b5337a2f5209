#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// The interface's on/off switch as the settings code sees it: told to redraw
// after a stored switch was flipped.
class ToggleView : public Engine::Behaviour {
public:
    virtual void SwapToggle(bool on) = 0;
};

}  // namespace Ondara
