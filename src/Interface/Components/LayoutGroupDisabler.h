#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Freezes the layout group on its object a second after it starts: the layout
// is worked out once and then left alone.
class LayoutGroupDisabler : public Engine::Behaviour {
public:
    static constexpr float DELAY_SECONDS = 1;

protected:
    void Start() override;

private:
    Engine::Coroutine DisableLater();
};

}  // namespace Ondara
