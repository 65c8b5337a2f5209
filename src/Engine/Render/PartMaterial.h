#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"

namespace Engine {

// Stand-in until its subsystem is built: the name of the look one part of a figure wears, read and copied by name.
class PartMaterial : public Behaviour {
public:
    std::string material;
};

}  // namespace Engine
