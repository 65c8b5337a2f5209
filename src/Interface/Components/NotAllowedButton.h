#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// The feedback of a refused purchase, for a button to bind and for the
// purchases that refuse in code.
class NotAllowedButton : public Engine::Behaviour {
public:
    // Plays "lowfunds".
    static void ClickNotAllowedButtonStatic();
    void ClickNotAllowedButton() { ClickNotAllowedButtonStatic(); }
};

}  // namespace Ondara
