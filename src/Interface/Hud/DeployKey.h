#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// The desktop's deploy key: each press of the space bar (and each repeat while
// held) asks the wallet for one astronaut, as a tap on the HUD's button does,
// and not while the button is locked.
class DeployKey : public Engine::Behaviour {
protected:
    void Update() override;
};

}  // namespace Ondara
