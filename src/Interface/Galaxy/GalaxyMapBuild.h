#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Ondara {

struct HudScene;
class GalaxyPanelView;
class PlanetPopup;
class WarningNotif;

// What the galaxy map's builder made, for the scene contributor and for tests.
struct GalaxyScene {
    Engine::RectTransform* backdropCanvas = nullptr;
    Engine::RectTransform* galaxyCanvas = nullptr;
    Engine::GameObject* transitionGuide = nullptr;
};

// Adds the galaxy map to the game scene: the planet models, the map's
// canvases, camera and light, its list, top bar, veil and planet popup, the
// transition guide (the warnings' planet-change panel) and the HUD's button.
GalaxyScene BuildGalaxyMap(HudScene& hud, WarningNotif& warnings);

namespace GalaxyBuild {

// One planet's model, hidden, for the catalogue's template.
Engine::GameObject* PlanetModelTemplate(int planetIndex, Engine::Transform* parent);
// The two cell templates (the planet on the right for even planets, on the left for odd ones).
struct CellTemplates {
    GalaxyPanelView* right = nullptr;
    GalaxyPanelView* left = nullptr;
};
CellTemplates BuildCellTemplates(Engine::RectTransform* parent);
// The planet popup with its overlay, over the map.
PlanetPopup* BuildPlanetPopup(Engine::RectTransform* galaxyCanvas);
// The transition guide's panel on its own canvas, hidden.
Engine::GameObject* BuildTransitionGuide();

// The map's layout, in the map canvas's units (1080 wide).
inline constexpr float CELL_HEIGHT = 716;
inline constexpr float PLANET_X = 230;
inline constexpr float MODEL_SIZE = 300;
inline constexpr float GLOBE_SIZE = 230;
inline constexpr float LIST_PADDING_TOP = 40;
inline constexpr float LIST_PADDING_BOTTOM = 220;

}  // namespace GalaxyBuild

}  // namespace Ondara
