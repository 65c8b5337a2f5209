#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// A puff of building smoke: it swells to a little past its full size, plays
// the building sound, shrinks away and hides; shown again, it starts over.
class ConsSmoke : public Engine::Behaviour {
public:
    float scaleHorizon = 1;
    bool groving = true;
    float timer = 0.5f;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Ondara
