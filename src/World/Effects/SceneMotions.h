#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Ondara {

// Small motions of the colony's scenery.

// A light sweeping over the solar panel: forward along its own z and
// turning about its own x.
class SolarPanelLight : public Engine::Behaviour {
public:
    static constexpr float SPEED = 10;          // per second
    static constexpr float TURN_DEGREES = 1000;  // per second
    Engine::Ref<Engine::GameObject> light;

protected:
    void Update() override;
};

// Lights running round the silo's edge: a closed loop of six equal edges
// through the corners of wpList, at 15 units a second; the optional second
// light three corners ahead.
class siloLightEffect : public Engine::Behaviour {
public:
    static constexpr float SPEED = 15;
    static constexpr int EDGES = 6;
    std::vector<Engine::Ref<Engine::Transform>> wpList;
    Engine::Ref<Engine::GameObject> lightObj;
    Engine::Ref<Engine::GameObject> lightObj2;
    float totalMeasure = 0;
    float edgeMeasure = 0;
    float currentPoint = 0;
    int edge = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Place(Engine::GameObject* light, int fromCorner, float along) const;
};

// A hovering ship bobbing up and down on the physics steps.
class shipFlyAnim : public Engine::Behaviour {
public:
    static constexpr float HEIGHT = 0.1f;
    static constexpr float RATE = 4;  // radians per second

protected:
    void FixedUpdate() override;
};

}  // namespace Ondara
