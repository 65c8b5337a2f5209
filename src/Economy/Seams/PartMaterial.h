#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Stand-in for a mesh's material until the colony world's renderer lands: the
// name of the look one part of a figure wears.
class PartMaterial : public Engine::Behaviour {
public:
    std::string material;
};

}  // namespace Ondara
