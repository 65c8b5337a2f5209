#pragma once

#include "Engine/Async/Coroutine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Time/Random.h"

namespace Ondara {

// A shooting star: now and then it streaks across the map at a random
// height, size and speed.
class ShootingStarsAnim : public Engine::Behaviour {
public:
    static constexpr float START_X = 2500;
    static constexpr float END_X = -2500;

    float minTimeBetweenSpawns = 3;
    float maxTimeBetweenSpawns = 8;
    float fastestStarSpeed = 0.9f;  // seconds across
    float slowestStarSpeed = 1.6f;
    float minY = -800;
    float maxY = 800;
    float minScale = 0.6f;
    float maxScale = 1.2f;
    Engine::RandomGenerator* random = nullptr;  // none: the shared generator

protected:
    void Start() override;

private:
    Engine::Coroutine Fly();
};

}  // namespace Ondara
