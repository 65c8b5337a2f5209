#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara::Tasks::Tutorial {

// Where the finger sits beside its target; it points across at it.
enum class TutorialFingerDirection { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

// The finger's local rotation (Euler degrees) per direction: the drawing points
// left at rest, so RIGHT (beside the target on its right) needs no turn.
Engine::Vector3 FingerRotation(TutorialFingerDirection direction);

// One placement of the 2D finger: the element it is attached to, an offset
// from that element's centre (UI units), the side it sits on and its scale.
struct FingerConfig {
    Engine::Ref<Engine::RectTransform> parent;
    Engine::Vector2 positionDelta;
    TutorialFingerDirection direction = TutorialFingerDirection::RIGHT;
    Engine::Vector3 scale = Engine::Vector3::one();
};

// A scene object hidden during some steps.
struct TutorialObjectHider {
    Engine::Ref<Engine::GameObject> sceneObject;
    std::vector<int> stepsToHide;
};

}  // namespace Ondara::Tasks::Tutorial
