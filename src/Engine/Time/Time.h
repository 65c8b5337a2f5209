#pragma once

#include <cstdint>

namespace Engine {

// The runtime's clock state, advanced by Runtime::Step. Times are kept in
// double precision; the Time facade hands them out as float.
struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double levelLoadTime = 0;
    double fixedDeltaTime = 0.02;
    double fixedAccumulator = 0;
    std::int64_t fixedStepCount = 0;
    int frameCount = 0;
    bool inFixedStep = false;

    static constexpr double EPSILON = 1e-6;  // absorbs summation error: 120 frames of 1/60 s make 2 s
};

// Static access to the current runtime's clock.
class Time {
public:
    // Scaled; the fixed step's length inside FixedUpdate.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Clamped to [0, 100].
    static void SetTimeScale(float value);
    static float time();
    static float unscaledTime();
    static float timeSinceLevelLoad();
    static float realtimeSinceStartup();
    static int frameCount();
    static float fixedDeltaTime();
};

}  // namespace Engine
