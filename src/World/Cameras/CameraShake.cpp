/*
 * Turns the trauma into a rotation each frame and then lowers it, so one SetTrauma call gives a
 * shake that fades without further calls.
 */
#include "World/Cameras/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PerlinNoise.h"
#include "Engine/Time/Time.h"

namespace Ondara {

void CameraShake::SetTrauma(float value) { trauma = std::clamp(value, 0.0f, 1.0f); }

void CameraShake::Update() {
    if (!camShakeAcive || trauma <= 0) return;
    const float dt = Engine::Time::deltaTime();
    timeCounter += dt * static_cast<float>(std::pow(static_cast<double>(trauma), 0.3)) * traumaMult;
    const Engine::Vector3 noise(2 * (Engine::PerlinNoise(1, timeCounter) - 0.5f), 2 * (Engine::PerlinNoise(10, timeCounter) - 0.5f),
                                traumaDepthMag * 2 * (Engine::PerlinNoise(100, timeCounter) - 0.5f));
    transform()->SetLocalEulerAngles(noise * traumaMag * trauma * traumaRotMag);
    // The added 0.3 keeps the decay from stalling near zero: with the default decay, trauma falls
    // by 1.69 per second at 1 and still by about 0.39 near 0.
    SetTrauma(trauma - dt * traumaDecay * (trauma + 0.3f));
}

}  // namespace Ondara
