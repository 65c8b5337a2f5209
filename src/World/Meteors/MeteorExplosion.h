#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// A burst: every particle emitter below it gives its puffs at once when the
// copy comes alive, and emits nothing after.
class MeteorExplosion : public Engine::Behaviour {
public:
    int puffs = 24;

protected:
    void Start() override;
};

}  // namespace Ondara
