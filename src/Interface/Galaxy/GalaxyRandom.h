#pragma once

#include "Engine/Time/Random.h"

namespace Ondara {

// The draws of the map's scenery: the shared generator, unless a test hands
// a component its own.
inline float DrawRange(Engine::RandomGenerator* random, float min, float max) {
    return random != nullptr ? random->Range(min, max) : Engine::Random::Range(min, max);
}

}  // namespace Ondara
