#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Render/DrawList.h"
#include "Engine/World/Mesh.h"

namespace Ondara::PlanetModels {

// How each planet of the map looks: a low-poly globe in its own colours,
// drawn by style, some with a ring. The one place that says so; planets past
// the table repeat it.
enum class Style { OCEAN, ROCKY, BANDED, ICY, LAVA };

struct PlanetLook {
    Style style;
    Engine::Color32 base, second, accent;
    bool ring = false;
    Engine::Color32 ringColor{};
    Engine::Color32 glow{};  // the halo behind the globe
    float tiltDegrees = 18;  // the axis leans this far to the right
};

PlanetLook LookOf(int planetIndex);

// The globe (diameter 1, centred) of a planet, with its ring when it has one;
// the same for the same index.
std::shared_ptr<const Engine::Mesh> BuildPlanetMesh(int planetIndex);

}  // namespace Ondara::PlanetModels
