#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// The bobbing, turning marker over warning objects in the world: one unit up
// and down about every 2.1 s, 50 degrees a second about y.
class WarningScp : public Engine::Behaviour {
public:
    float localPositionY = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ondara
