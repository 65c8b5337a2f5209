#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Ondara::IAP::Common {

// The purchase confetti: one burst at each child of the scene's
// "confettiPoints" object, gone after CONFETTI_SECONDS.
class IAPVisualEffects : public Engine::Behaviour {
public:
    static constexpr const char* CONFETTI_POINTS_TAG = "confettiPoints";
    static constexpr float CONFETTI_SECONDS = 4;
    static constexpr float CONFETTI_SCALE = 5;

    Engine::Ref<Engine::GameObject> confettiTemplate;
    Engine::Ref<Engine::GameObject> confettiPointsObj;

    void PlayConfettiEffect();

protected:
    void Awake() override { InitializeConfettiPoints(); }

private:
    // The points of the scene now loaded: the ones held go with their scene.
    void InitializeConfettiPoints();
};

}  // namespace Ondara::IAP::Common
