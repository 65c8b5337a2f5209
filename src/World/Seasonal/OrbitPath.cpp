/*
 * Moves the object round a horizontal circle at a constant angular speed and yaws it along with
 * the angle.
 */
#include "World/Seasonal/OrbitPath.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"

namespace Ondara {

void OrbitPath::Update() {
    constexpr float TAU = 2 * std::numbers::pi_v<float>;
    // The remainder keeps the angle below one turn; at 20 s per turn, a 0.5 s frame adds TAU / 40.
    // Zero or less stops the advance.
    if (secondsPerTurn > 0) angle = std::fmod(angle + Engine::Time::deltaTime() * TAU / secondsPerTurn, TAU);
    transform()->SetPosition(center + Engine::Vector3(std::cos(angle), 0, std::sin(angle)) * radius);
    // Counter-clockwise seen from above: heading is the tangent.
    transform()->SetEulerAngles({0, -angle * 180 / std::numbers::pi_v<float>, 0});
}

}  // namespace Ondara
