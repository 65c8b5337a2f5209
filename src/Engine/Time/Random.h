#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The shared generator behind Random, deterministic for a seed.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : engine(seed) {}

    void InitState(int seed) { engine.seed(static_cast<std::uint32_t>(seed)); }
    // [min, max); min when max <= min.
    int Range(int min, int max);
    // [min, max], both ends included.
    float Range(float min, float max);
    // [0, 1], both ends included.
    float value();

private:
    std::mt19937 engine;
};

// Static access to the current runtime's generator.
class Random {
public:
    static void InitState(int seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
};

}  // namespace Engine
