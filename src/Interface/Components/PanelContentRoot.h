#pragma once

#include <string>

#include "Engine/UI/RectTransform.h"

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

}  // namespace Ondara
