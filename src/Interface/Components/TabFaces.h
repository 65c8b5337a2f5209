#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/UIText.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara::TabFaces {

// Two tabs of a panel: the chosen one lit, its label dark on it.
inline void Light(Engine::Image* chosen, Engine::UIText* chosenLabel, Engine::Image* other, Engine::UIText* otherLabel) {
    if (chosen != nullptr) chosen->color = HudIcons::ACCENT;
    if (other != nullptr) other->color = HudIcons::PANEL;
    if (chosenLabel != nullptr) chosenLabel->color = PanelLook::DARK_TEXT;
    if (otherLabel != nullptr) otherLabel->color = HudIcons::TEXT;
}

}  // namespace Ondara::TabFaces
