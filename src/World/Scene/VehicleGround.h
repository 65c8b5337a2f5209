#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Keeps a vehicle's body on the planet's curved ground: the fleet moves the
// vehicle along a level line, the body sinks by the curve where it stands.
class VehicleGround : public Engine::Behaviour {
public:
    float curvature = 170;

    // The ground's height at (x, z) on a sphere of that radius touching y = 0 at the origin.
    static float SurfaceHeight(float curvature, float x, float z);

protected:
    void LateUpdate() override;
};

}  // namespace Ondara
