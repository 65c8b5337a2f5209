#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara {

// A UI element that slides between its hidden and its shown place.
struct MovableUIObject {
    Engine::Ref<Engine::RectTransform> gameObjectRectTransform;
    Engine::Vector2 hiddenPosition;
    Engine::Vector2 visiblePosition;
};

}  // namespace Ondara
