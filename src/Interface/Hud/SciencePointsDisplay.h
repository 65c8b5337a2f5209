#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class UIText;
}

namespace Ondara {

// The science points gathered towards the next prestige, redrawn every frame.
// Without a text set, the text on its own object is used.
class SciencePointsDisplay : public Engine::Behaviour {
public:
    static constexpr int LEGACY_CODE = 98;

    Engine::Ref<Engine::UIText> text;

protected:
    void Update() override;
};

}  // namespace Ondara
