#pragma once

#include <functional>

#include "Economy/Views/RocketView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// The rocket on its pad: when it is empty it flies off and comes back full,
// as a state machine advanced on every physics step. Situation 0 means the
// rocket rests on its pad; setting 1 starts a launch; 5 .. 9 are the landing.
// Heights and the climb and descent speeds are per physics step; the eased
// moves use the step's time.
class RocketAnimation : public Engine::SceneSingleton<RocketAnimation, RocketView> {
public:
    static constexpr float PAD_HEIGHT = 0.24f;
    static constexpr float CLIMB_TOP = 75;
    static constexpr float SLOWDOWN_HEIGHT = 8;
    static constexpr float REAPPEAR_HEIGHT = 40;  // times rocketSpeed after a launch
    static constexpr Engine::Vector3 ROAD_OUT{-3.5f, 1.4f, 0};

    Engine::Ref<Engine::GameObject> rocketObj;
    Engine::Ref<Engine::GameObject> roadObj;
    Engine::Ref<Engine::GameObject> rocketSmokeParentObj;
    Engine::Ref<Engine::GameObject> greySmokeObj;
    Engine::Ref<Engine::GameObject> fireSmokeObj;  // carries a particle emitter
    Engine::Ref<Engine::GameObject> sceneSmoke;
    float rocketSpeed = 2;
    float speed = 0;

    // Whether a completed trip raises the rocket multiplier: not while the
    // tutorial runs its first step. Filled in by the tutorial's owner; unset,
    // every trip raises it.
    std::function<bool()> tripRaisesMultiplier;

    // Puts the rocket high above the pad and starts the landing, empty.
    void StartRocketPos();

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    // Eases an object's local position towards target by fraction of the
    // remaining way; true (and placed) once within threshold.
    static bool EaseTo(Engine::GameObject* object, Engine::Vector3 target, float fraction, float threshold);
    void SetFireInWorldSpace(bool world);
    void Refill();
    void CountLaunch();
    void PlaceGreySmokeAboveRocket(float height);
    float RocketHeight() const;
    void SetRocketHeight(float height);
};

}  // namespace Ondara
