/*
 * Draws random integers and floats from a seeded Mersenne Twister; Random forwards to the current
 * runtime's generator, so its callers share one sequence.
 */
#include "Engine/Time/Random.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

int RandomGenerator::Range(int min, int max) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto the span without a modulo.
    const std::uint64_t offset = (static_cast<std::uint64_t>(engine()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * value(); }

float RandomGenerator::value() { return static_cast<float>(static_cast<double>(engine()) / 4294967295.0); }

void Random::InitState(int seed) { Runtime::Require().random().InitState(seed); }

int Random::Range(int min, int max) { return Runtime::Require().random().Range(min, max); }

float Random::Range(float min, float max) { return Runtime::Require().random().Range(min, max); }

float Random::value() { return Runtime::Require().random().value(); }

}  // namespace Engine
