#pragma once

#include <functional>
#include <string>

#include "Engine/UI/RectTransform.h"
#include "Interface/Components/PanelContentRoot.h"

namespace Engine {
class Button;
}

namespace Ondara {

// The cross in a panel card's top right corner: a tap closes the open panels
// (the tutorial points at it while it holds the taps around the panel).
Engine::Button* AddPanelCloseButton(const PanelContent& card);
// A close cross of that size centred at (x, y); a tap runs click.
Engine::Button* CloseCross(Engine::RectTransform* parent, float x, float y, float size, std::function<void()> click);

}  // namespace Ondara
