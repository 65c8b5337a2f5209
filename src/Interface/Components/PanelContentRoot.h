#pragma once

#include <string>

#include "Engine/UI/RectTransform.h"

namespace Engine {
class RecycledList;
}

namespace Ondara {

class GameSceneManager;

// The content of a named panel's card, laid out in the HUD's 1080-wide units
// and scaled down onto the card; its size in those units. Null root when the
// panel does not exist.
struct PanelContent {
    Engine::RectTransform* root = nullptr;
    float width = 0;
    float height = 0;
};
PanelContent PanelContentRoot(GameSceneManager& navigator, const std::string& panelName, const std::string& rootName);
// The same on a panel object not (yet) in the navigator's list.
PanelContent PanelContentRoot(Engine::RectTransform* panel, const std::string& rootName);

// A vertically scrolling, clipped view at a centre height, its content anchored to the top.
Engine::RectTransform* ScrollingView(Engine::RectTransform* parent, const std::string& name, float width, float centreY,
                                     float height, Engine::RectTransform*& content);

// The width of the panels' lists; their rows are as wide.
inline constexpr float PANEL_LIST_WIDTH = 940;
// A recycled list of that width in a scrolling view at a centre height.
Engine::RecycledList* PanelList(Engine::RectTransform* parent, float centreY, float height, float spacing, float paddingBottom);

// A child stretched over its parent but for a margin across and one up and down.
Engine::RectTransform* Inset(const std::string& name, Engine::RectTransform* parent, float across, float up);

}  // namespace Ondara
