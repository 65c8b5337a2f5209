/*
 * Builds the galaxy map's planet models and its two mirrored cells in code, and leaves each of
 * them inactive. A cell has an empty slot of the model's size where a planet model fits, and its
 * texts, bar, tick, node and road are handed to the cell's GalaxyPanelView. BuildCell takes the
 * side as a sign, so one layout serves both cells.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "Engine/Core/Quaternion.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Galaxy/GalaxyIcons.h"
#include "Interface/Galaxy/GalaxyMapBuild.h"
#include "Interface/Galaxy/GalaxyPanelView.h"
#include "Interface/Galaxy/MeshImage.h"
#include "Interface/Galaxy/NodePulse.h"
#include "Interface/Galaxy/PlanetModels.h"
#include "Interface/Galaxy/PlanetRotate.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"

namespace Ondara::GalaxyBuild {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// Turns colour bytes into the range 0 to 1, so 255 becomes 1. The alpha comes from the caller and
// that of the Color32 is ignored.
Color Tint(Engine::Color32 c, float alpha) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha}; }

}  // namespace

// The index picks both the look (glow and tilt) and the mesh, so the two belong together. The
// model comes back switched off, and the caller has to activate it or a copy.
Engine::GameObject* PlanetModelTemplate(int planetIndex, Engine::Transform* parent) {
    const PlanetModels::PlanetLook look = PlanetModels::LookOf(planetIndex);
    auto* root = RectTransform::Create(Engine::Text::Concat({"Planet Model ", std::to_string(planetIndex)}), parent);
    root->SetSizeDelta({MODEL_SIZE, MODEL_SIZE});

    auto* glow = MakeBox("Glow", root, 0, 0, MODEL_SIZE * 1.25f, MODEL_SIZE * 1.25f);
    // HALO is drawn in white, so this tint gives the glow its colour.
    AddImage(glow, Tint(look.glow, 0.9f), 0, false)->sprite = GalaxyIcons::HALO;
    glow->gameObject()->AddComponent<PlanetGlowRotater>()->angle = 0.2f;

    auto* body = MakeBox("Globe", root, 0, 0, GLOBE_SIZE, GLOBE_SIZE);
    auto* globe = body->gameObject()->AddComponent<MeshImage>();
    globe->mesh = PlanetModels::BuildPlanetMesh(planetIndex);
    // The axis leans to the side and a little towards the viewer, so a ring shows its face.
    Engine::GameObject* spin = Engine::GameObject::Create("Spin", body->transform());
    // Spin has no picture. It carries the lean and the turning, and the globe takes its
    // orientation from it, so the flat image itself stays upright in the layout.
    spin->transform()->SetLocalRotation(Engine::Quaternion::Euler(-16, 0, -look.tiltDegrees));
    spin->AddComponent<PlanetRotate>()->rotateTo = Engine::Vector3::up();
    globe->orientation = spin->transform();
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

namespace {

// A cell with the planet on one side (+1 right, -1 left) and its texts on the other.
GalaxyPanelView* BuildCell(RectTransform* parent, const std::string& name, float side) {
    auto* root = MakeBox(name, parent, 0, 0, 1080, CELL_HEIGHT);
    auto* view = root->gameObject()->AddComponent<GalaxyPanelView>();
    view->progressionLineCompleted = GalaxyIcons::ROAD_COMPLETED;
    view->progressionLineOnTheWay = GalaxyIcons::ROAD_ON_THE_WAY;
    const float planetX = PLANET_X * side;

    // The road climbs to the next planet, in the cell above on the other side.
    const float dx = -2 * planetX, dy = CELL_HEIGHT;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A little more than half the model's size, so the road starts and ends just outside the two
    // planets. It is taken off twice, once at each end.
    const float gap = MODEL_SIZE * 0.55f;
    auto* road = MakeBox("ProgressionLine", root, 0, 0, length - 2 * gap, 20);
    // With the pivot at the middle of its left end, the road is placed and rotated from its
    // starting point; a central pivot would shift it by half its length.
    road->SetPivot({0, 0.5f});
    road->SetAnchoredPosition({planetX + dx / length * gap, dy / length * gap});
    // atan2 takes the signs of dx and dy into account, so the road leans the right way in both
    // cells; its radians are converted to the degrees Euler takes.
    road->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>));
    view->progressionLine = AddImage(road, Color::FromBytes(120, 220, 255), 0, false);

    // Left empty here: the view gets it as the parent for a planet model.
    auto* planet = MakeBox("Planet", root, planetX, 0, MODEL_SIZE, MODEL_SIZE);
    view->planetParent = planet->transform();
    view->planetRectTransform = planet;

    auto* node = MakeBox("Node", root, planetX, 0, MODEL_SIZE * 1.12f, MODEL_SIZE * 1.12f);
    AddImage(node, Color::FromBytes(120, 220, 255, 230), 0, true)->sprite = GalaxyIcons::NODE_RING;
    auto* button = node->gameObject()->AddComponent<Engine::Button>();
    // Stops the button from changing the ring's look by itself when it is pressed.
    button->transition = Engine::Selectable::Transition::NONE;
    node->gameObject()->AddComponent<NodePulse>();
    view->node = node->gameObject();

    // The texts, left aligned in their column.
    const float column = -side * 250;
    const float left = column - 210;
    auto* badge = MakeBox("IndexBadge", root, left + 45, 130, 90, 90);
    AddImage(badge, Color::FromBytes(24, 34, 80, 235), 45, false);
    view->planetIndexText = Label("Index", badge, "", 0, 2, 80, 70, 46, HudIcons::GOLD, TextAlign::CENTER, true);
    // 110 is where the text begins after the badge, 170 half its width. For side 1 the badge spans
    // -460 to -370 and the name -350 to -10.
    view->planetNameText = Label("Name", root, "", left + 110 + 170, 130, 340, 90, 62, HudIcons::TEXT, TextAlign::LEFT, true);

    view->mineralImage = Icon("Mineral", root, "", left + 45, 30, 70);
    view->mineralValueText = Label("MineralValue", root, "", left + 110 + 170, 30, 340, 60, 44, HudIcons::GOLD, TextAlign::LEFT, true);

    Engine::Slider* slider = ProgressBar("ProgressBar", root, column, -70, 420, 40, Color::FromBytes(170, 110, 240));
    auto* bar = slider->gameObject()->AddComponent<SliderPercentageBar>();
    bar->mySlider = slider;
    // A child of the slider, so it stays centred on the bar wherever the bar goes.
    Engine::UIText* percent = Label("Text", RectTransform::Of(slider->gameObject()), "", 0, 0, 400, 36, 28, HudIcons::TEXT,
                                    TextAlign::CENTER, true);
    bar->sliderText = percent->gameObject();
    view->progressBar = bar;
    // The bar ends at column + 210 and the tick, 72 wide, begins at column + 219, so the two do
    // not touch.
    view->completionTick = Icon("CompletionTick", root, GalaxyIcons::TICK, column + 255, -70, 72)->gameObject();
    root->gameObject()->SetActive(false);
    return view;
}

}  // namespace

CellTemplates BuildCellTemplates(RectTransform* parent) {
    return {BuildCell(parent, "RightPlanetCell", 1), BuildCell(parent, "LeftPlanetCell", -1)};
}

}  // namespace Ondara::GalaxyBuild
