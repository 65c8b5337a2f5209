#pragma once

#include <functional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

namespace Ondara {

// What one info popup shows and where it flies from and to.
struct InfoPanelData {
    std::string InfoText;
    std::string InfoSprite;
    Engine::Vector3 StartPosition;
    Engine::Vector3 EndPosition;
    Engine::Vector3 EndScale;
    bool DarkMode = false;
    Engine::Ref<Engine::GameObject> ParentCanvas;
    std::function<void()> DoneAction;  // run when the popup closes
    bool IsExclamation = false;
};

}  // namespace Ondara
