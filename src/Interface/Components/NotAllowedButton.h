#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stand-in until its subsystem is built: ClickNotAllowedButtonStatic plays the refused-purchase sound.
// The feedback of a refused purchase.
class NotAllowedButton : public Engine::Behaviour {
public:
    // Plays "lowfunds".
    static void ClickNotAllowedButtonStatic();
};

}  // namespace Ondara
