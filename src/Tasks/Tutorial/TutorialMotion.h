#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class Animator;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Ondara::Tasks::Tutorial {

// Poses the message bar and the task card from their animators' states: the
// animators keep the clocks and fire the end events, this moves and fades.
class TutorialAnimationPose : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> moved;     // slid in and out
    Engine::Ref<Engine::CanvasGroup> faded;       // the whole element
    Engine::Ref<Engine::CanvasGroup> textFaded;   // its text alone (the text entrance)
    Engine::Vector2 homePosition;
    Engine::Vector2 hiddenOffset{0, -160};

protected:
    void LateUpdate() override;
};

// Keeps the finger moving so that it catches the eye: the hand taps towards
// its target and a ring pulses where it points.
class TutorialFingerMotion : public Engine::Behaviour {
public:
    static constexpr float TAP_PERIOD = 0.9f;  // seconds
    static constexpr float TAP_TRAVEL = 22;    // UI units (world units for the 3D finger)

    Engine::Ref<Engine::Transform> hand;
    Engine::Ref<Engine::Transform> ring;
    Engine::Vector3 handRest;
    Engine::Vector3 travel{1, 0, 0};

protected:
    void Update() override;
};

}  // namespace Ondara::Tasks::Tutorial
