/*
 * Moves scenery by code, in three independent behaviours. The panel light adds to its last pose
 * each frame, while the silo lights and the ship compute their place afresh from the clock and so
 * gather no drift.
 */
#include "World/Effects/SceneMotions.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"

namespace Ondara {

void SolarPanelLight::Update() {
    Engine::GameObject* sweep = light.Get();
    if (sweep == nullptr) return;
    const float dt = Engine::Time::deltaTime();
    // Step and turn together bend the path into a circle: 10 units a second at 1000 degrees (about
    // 17.5 radians) a second gives a radius of roughly 0.57.
    Engine::Transform* place = sweep->transform();
    place->SetLocalPosition(place->localPosition() + place->localRotation() * Engine::Vector3::forward() * (SPEED * dt));
    place->SetLocalRotation(place->localRotation() * Engine::Quaternion::Euler(TURN_DEGREES * dt, 0, 0));
}

void siloLightEffect::Start() {
    // Without two corners to measure, edgeMeasure stays 0 and Update leaves the lights alone.
    if (wpList.size() < 2 || !wpList[0] || !wpList[1]) return;
    edgeMeasure = Engine::Vector3::Distance(wpList[0]->position(), wpList[1]->position());
    totalMeasure = EDGES * edgeMeasure;
}

void siloLightEffect::Update() {
    if (wpList.empty() || edgeMeasure <= 0) return;
    float s = std::fmod(SPEED * Engine::Time::time(), totalMeasure);
    // The edge counts up from 0 each frame.
    edge = 0;
    // With edges of 4 and s = 6, one pass leaves edge 1 and s = 2.
    while (s > edgeMeasure) {
        s -= edgeMeasure;
        ++edge;
    }
    currentPoint = s;
    Place(lightObj.Get(), edge, s);
    Place(lightObj2.Get(), edge + 3, s);
}

void siloLightEffect::Place(Engine::GameObject* light, int fromCorner, float along) const {
    if (light == nullptr) return;
    const auto count = static_cast<int>(wpList.size());
    // The remainder closes the loop: with six corners, edge 5 plus 3 is 8, which is corner 2.
    const Engine::Transform* from = wpList[static_cast<std::size_t>(fromCorner % count)].Get();
    const Engine::Transform* to = wpList[static_cast<std::size_t>((fromCorner + 1) % count)].Get();
    if (from == nullptr || to == nullptr) return;
    light->transform()->SetPosition(from->position() + (to->position() - from->position()) * (along / edgeMeasure));
}

void shipFlyAnim::FixedUpdate() {
    Engine::Transform* place = transform();
    Engine::Vector3 at = place->localPosition();
    // Only y is overwritten; a full bob takes about 1.57 s.
    at.y = HEIGHT * std::sin(RATE * Engine::Time::time());
    place->SetLocalPosition(at);
}

}  // namespace Ondara
