#pragma once

#include <string>

#include "Engine/UI/RectTransform.h"
#include "Interface/Hud/MenuButtons.h"

namespace Ondara::InfoSheets {

// The short explanation panels of the HUD's figures and the fleet's summary:
// each says what its figure means and closes with its own button.
void Build();

// A round question-mark button that opens one of them through its own menu handler.
void AddInfoButton(Engine::RectTransform* parent, const std::string& name, float x, float y, float size,
                   void (MenuButtons::*open)());

}  // namespace Ondara::InfoSheets
