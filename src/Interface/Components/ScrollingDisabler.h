#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stops the scroll view on its object scrolling either way, whenever it is enabled.
class ScrollingDisabler : public Engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace Ondara
