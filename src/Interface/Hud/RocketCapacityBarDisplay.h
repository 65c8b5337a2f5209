#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Ondara {

// The rocket's load: a bar filled by the share of astronauts still aboard,
// with a rocket icon that rides along it on a small arc. Every value eases
// towards its target.
class RocketCapacityBarDisplay : public Engine::Behaviour {
public:
    struct Pose {
        float fill = 0;
        float x = 0;
        float y = 0;
        float angle = 0;
    };

    Engine::Ref<Engine::Image> capacityBar;
    Engine::Ref<Engine::RectTransform> rocketImage;
    bool bigBar = false;

    // Where the bar and the icon head for at load share f (not clamped).
    static Pose Target(float f, bool bigBar);
    // The load share, in single precision.
    static float LoadShare(double astronautInRocket, double rocketCapacity, double addedCapacity);

protected:
    void Update() override;
};

}  // namespace Ondara
