#pragma once

namespace Engine {

// Smooth gradient noise over the plane, in 0 .. 1: equal inputs give equal
// outputs on every run and device; whole-number points give 0.5.
float PerlinNoise(float x, float y);

}  // namespace Engine
