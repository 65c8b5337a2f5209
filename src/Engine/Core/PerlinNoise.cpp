#include "Engine/Core/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Engine/Core/Mathf.h"

namespace Engine {

namespace {

// A fixed shuffle of 0 .. 255, repeated once so corner look-ups need no wrap.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> order{};
        for (int i = 0; i < 256; ++i) order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            std::swap(order[static_cast<std::size_t>(i)], order[(state >> 8) % static_cast<std::uint32_t>(i + 1)]);
        }
        std::array<std::uint8_t, 512> doubled{};
        for (std::size_t i = 0; i < 512; ++i) doubled[i] = order[i % 256];
        return doubled;
    }();
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// The dot product of the offset with one of eight directions.
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto xi = static_cast<std::size_t>(static_cast<long long>(fx) & 255);
    const auto yi = static_cast<std::size_t>(static_cast<long long>(fy) & 255);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    const std::uint8_t aa = p[p[xi] + yi];
    const std::uint8_t ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi];
    const std::uint8_t bb = p[p[xi + 1] + yi + 1];
    const float bottom = Mathf::LerpUnclamped(Gradient(aa, dx, dy), Gradient(ba, dx - 1, dy), u);
    const float top = Mathf::LerpUnclamped(Gradient(ab, dx, dy - 1), Gradient(bb, dx - 1, dy - 1), u);
    // Along a grid line the raw value keeps within -0.5 .. 0.5, inside a cell
    // it may reach a little beyond: scaled to fill 0 .. 1 on the lines.
    return std::clamp(0.5f + Mathf::LerpUnclamped(bottom, top, v), 0.0f, 1.0f);
}

}  // namespace Engine
