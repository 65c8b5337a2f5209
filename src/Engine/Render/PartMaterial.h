#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"

namespace Engine {

// The name of the material one part of a figure wears. Dressing code reads and
// sets it by name; the world shows the part in the material of that name.
class PartMaterial : public Behaviour {
public:
    std::string material;
};

}  // namespace Engine
