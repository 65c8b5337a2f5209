#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// The tap marker's breathing while it is shown; hidden, it is back at its own size.
class NodePulse : public Engine::Behaviour {
public:
    static constexpr float HALF_PERIOD = 0.4f;

    Engine::Vector3 min{0.7f, 0.7f, 0.7f};
    Engine::Vector3 max{0.9f, 0.9f, 0.9f};
    Engine::Vector3 initialScale = Engine::Vector3::one();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ondara
