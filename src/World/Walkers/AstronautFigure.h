#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // A part of the figure, held from frame to frame; found again only when
    // the figure's children change.
    struct Part {
        Engine::Transform* transform;
        int swing;  // +1 swings with the stride, -1 against it, 0 not at all
    };
    bool HoldsPartsOf(const Engine::Transform& figure) const;
    void HoldParts(const Engine::Transform& figure);

    std::vector<Part> parts;
    float clock = 0;
};

}  // namespace Ondara
