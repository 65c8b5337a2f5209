#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class UIText;
}

namespace Ondara::UI::Display {

// The HUD's gem balance, redrawn every frame.
class GemDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> gemText;

protected:
    void Update() override;
};

}  // namespace Ondara::UI::Display
