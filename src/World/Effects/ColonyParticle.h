#pragma once

#include "Engine/Core/Behaviour.h"

namespace Ondara {

// Marks the particles of the colonies' own effects (the smoke a colony is
// built in); nothing reads it.
class ColonyParticle : public Engine::Behaviour {};

}  // namespace Ondara
