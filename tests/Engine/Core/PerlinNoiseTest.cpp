#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/PerlinNoise.h"

namespace {

// Noise that a shake can ride on: within 0 .. 1, 0.5 on the grid, smooth
// between neighbours, and yet spread over most of its range.
TEST(PerlinNoiseTest, StaysInRangeIsSmoothAndVaries) {
    float low = 1, high = 0;
    for (int i = 0; i < 4000; ++i) {
        const float t = static_cast<float>(i) * 0.013f - 20;
        for (const float row : {1.0f, 10.0f, 100.0f}) {
            const float n = Engine::PerlinNoise(row, t);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            EXPECT_LT(std::abs(Engine::PerlinNoise(row, t + 0.001f) - n), 0.01f) << row << ", " << t;
            low = std::min(low, n);
            high = std::max(high, n);
        }
    }
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
    for (const float x : {0.0f, 3.0f, -7.0f}) EXPECT_FLOAT_EQ(Engine::PerlinNoise(x, 12), 0.5f);
    EXPECT_NE(Engine::PerlinNoise(1, 0.37f), Engine::PerlinNoise(10, 0.37f)) << "rows differ";
}

}  // namespace
