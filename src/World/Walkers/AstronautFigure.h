#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/World/Material.h"

namespace Ondara {

// Shows an astronaut's parts in the looks they are dressed in (the parts'
// material names, which the dressing code sets) and swings arms and legs
// while it walks; it bounces while the animator says it jumps.
class AstronautFigure : public Engine::Behaviour {
public:
    using Looks = std::map<std::string, std::shared_ptr<Engine::Material>>;
    std::shared_ptr<const Looks> looks;
    float strideSpeed = 9;  // swings per second, in radians
    float strideDegrees = 28;

protected:
    void LateUpdate() override;

private:
    float clock = 0;
};

}  // namespace Ondara
