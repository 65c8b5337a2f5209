#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Switches its own object off five seconds after each time it is switched on.
class fiveSecDisabler : public Engine::Behaviour {
public:
    static constexpr float DELAY_SECONDS = 5;

    void Disabler();

protected:
    void OnEnable() override;

private:
    Engine::InvokeHandle pending;
};

}  // namespace Ondara
