#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/UIText.h"

namespace Ondara {

// The HUD texts of the rocket multiplier: "x2.0" and "Max: x2.0".
class RocketMultiplierDisplay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UIText> currentMultiplierText;
    Engine::Ref<Engine::UIText> maxMultiplierText;

    // One decimal with group separators, as the HUD shows multipliers.
    static std::string MultiplierText(double value);
    // The cap a raise is clamped to: the wallet's maximum plus the research bonuses.
    static double MaxMultiplier();

protected:
    void Update() override;
};

}  // namespace Ondara
