/*
 * Builds the galaxy map's objects once and leaves the map hidden, with its taps bound to
 * GalaxyUIButtons for opening and closing. BuildGalaxyMap drives the helpers in order: the light
 * and planet model templates first, then the backdrop canvas, the list canvas, the hider canvas
 * and last the controller that receives references to them. The light precedes the models because
 * their meshes are lit through it, and the catalogue gets its models before the controller exists,
 * since that controller copies the catalogue's entries. Both star layers take their height from
 * the same padding and cell size as the list.
 */
#include "Interface/Galaxy/GalaxyMapBuild.h"

#include <string>

#include "Economy/Planets/PlanetDataController.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/World/Camera.h"
#include "Engine/World/DirectionalLight.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Galaxy/GalaxyIcons.h"
#include "Interface/Galaxy/GalaxyPanelController.h"
#include "Interface/Galaxy/GalaxyPanelView.h"
#include "Interface/Galaxy/GalaxyPlanetController.h"
#include "Interface/Galaxy/GalaxyUIButtons.h"
#include "Interface/Galaxy/HiderMaskHeightSetter.h"
#include "Interface/Galaxy/MeshImage.h"
#include "Interface/Galaxy/PlanetNameWriter.h"
#include "Interface/Galaxy/PlanetPopup.h"
#include "Interface/Galaxy/ProceduralStarGenerator.h"
#include "Interface/Galaxy/ScrollerParallax.h"
#include "Interface/Galaxy/ShootingStarsAnim.h"
#include "Interface/Galaxy/TopBarDisplay.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/HudLayout.h"
#include "Interface/Hud/WarningNotif.h"
#include "World/Cameras/GameCamera.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace GalaxyBuild;
using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAlign;

// The backdrop sits just under the map's canvas, and the hider above both so that its fade covers
// them.
constexpr int BACKDROP_SORTING_ORDER = 24;
constexpr int GALAXY_SORTING_ORDER = 25;
constexpr int HIDER_SORTING_ORDER = 35;
constexpr float TOP_BAR_HEIGHT = 240;
// The veil's table counts from 40 units under the first planet's centre.
constexpr float VEIL_ORIGIN = 40;
// Height of the soft strip and also the bottom offset of the dark body, which keeps the two joined
// without a gap.
constexpr float VEIL_EDGE = 340;

const Color SPACE_TOP = Color::FromBytes(4, 6, 22);
const Color SPACE_BOTTOM = Color::FromBytes(34, 16, 62);

// Where the first planet's centre lies above the list content's bottom.
float FirstPlanetCentre() { return LIST_PADDING_BOTTOM + CELL_HEIGHT / 2; }

// Padding plus one cell for each planet: ten planets give 40 + 220 + 10 * 716 = 7420, and an empty
// catalogue still gives 260. It has to agree with the list's paddings and its cells' height, or
// the backdrop and the list differ in length.
float ContentHeight(int planets) {
    return LIST_PADDING_TOP + LIST_PADDING_BOTTOM + CELL_HEIGHT * static_cast<float>(planets);
}

// Makes the rect fill its parent and drops the size and position it had. Insets have to be set
// afterwards, as the zeroed size delta would wipe them out.
RectTransform* Stretch(RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// A background layer: a scroll rect over the screen whose content, as tall as
// the list's, holds stars and nebulae; it follows the list through the parallax.
Engine::ScrollRect* BackgroundLayer(RectTransform* canvas, const std::string& name, float height, int stars, float minScale,
                                    float maxScale, float starSize, bool nebulae) {
    auto* rect = MakeStretched(name, canvas);
    auto* scroll = rect->gameObject()->AddComponent<Engine::ScrollRect>();
    // Dragging is off while building; GalaxyPanelController turns vertical on when the map opens.
    scroll->horizontal = false;
    scroll->vertical = false;
    scroll->movementType = Engine::ScrollRect::MovementType::UNRESTRICTED;
    auto* content = MakeStretched("Content", rect);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, height});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    if (nebulae) {
        // Each row holds x from the middle, depth as a fraction of the content's height, width,
        // height and tint index. With a height of 7420 the second cloud lies 0.2 * 7420 = 1484
        // under the top and takes the blue tint 1.
        const float spots[][5] = {{-300, 0.08f, 1300, 900, 0}, {320, 0.2f, 1200, 800, 1}, {-260, 0.33f, 1400, 1000, 2},
                                  {300, 0.47f, 1300, 900, 0}, {-320, 0.6f, 1200, 900, 1}, {280, 0.74f, 1400, 1000, 2},
                                  {-300, 0.88f, 1300, 900, 0}};
        const Color tints[] = {Color::FromBytes(150, 80, 255), Color::FromBytes(60, 140, 255), Color::FromBytes(255, 90, 170)};
        for (const auto& spot : spots) {
            auto* cloud = MakeBox("Nebula", content, spot[0], 0, spot[2], spot[3]);
            cloud->SetAnchors({0.5f, 1}, {0.5f, 1});
            cloud->SetAnchoredPosition({spot[0], -spot[1] * height});
            AddImage(cloud, tints[static_cast<int>(spot[4])], 0, false)->sprite = GalaxyIcons::NEBULA;
        }
    }
    auto* field = MakeStretched("Stars", content);
    // One inactive star serves as the generator's pattern. It hangs beside the content, not inside
    // the field given to the generator as parent, so it neither scrolls nor shows.
    auto* star = MakeBox("Star", rect, 0, 0, starSize, starSize);
    AddImage(star, Color(1, 1, 1, 0.85f), 0, false)->sprite = GalaxyIcons::STAR;
    star->gameObject()->SetActive(false);
    auto* generator = rect->gameObject()->AddComponent<ProceduralStarGenerator>();
    generator->star = star->gameObject();
    generator->starParent = field;
    generator->starCount = stars;
    generator->minStarScale = minScale;
    generator->maxStarScale = maxScale;
    return scroll;
}

void ShootingStars(RectTransform* canvas) {
    auto* sky = MakeBox("ShootingStars", canvas, 0, 0, 1080, 1920);
    sky->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -24));
    for (int i = 0; i < 2; ++i) {
        auto* streak = MakeBox("ShootingStar", sky, ShootingStarsAnim::START_X, 0, 300, 16);
        AddImage(streak, Color(1, 1, 1, 0.9f), 0, false)->sprite = GalaxyIcons::SHOOTING_STAR;
        auto* anim = streak->gameObject()->AddComponent<ShootingStarsAnim>();
        // The ranges differ so that the streaks don't keep step: 2.5 to 6.5 for the first, 4.5 to
        // 9.5 for the second.
        anim->minTimeBetweenSpawns = 2.5f + 2.0f * static_cast<float>(i);
        anim->maxTimeBetweenSpawns = 6.5f + 3.0f * static_cast<float>(i);
    }
}

// The veil over what lies beyond reach, in the list's content: a soft edge at
// the table's height, dark above it.
void Veil(RectTransform* content) {
    // A zero-height area that marks the base line: with the first planet's centre at 220 + 358 =
    // 578, it lies 538 above the content's bottom. Everything in the veil grows upwards from it.
    auto* area = MakeStretched("HiderArea", content);
    area->SetAnchors({0, 0}, {1, 0});
    area->SetPivot({0.5f, 0});
    area->SetSizeDelta({0, 0});
    area->SetAnchoredPosition({0, FirstPlanetCentre() - VEIL_ORIGIN});
    auto* mask = MakeStretched("HiderMask", area);
    mask->SetAnchors({0, 0}, {1, 0});
    mask->SetPivot({0.5f, 0});
    // Anchored by its bottom edge, so a change of height moves only the upper end. At 20000 units
    // it spans about 27 cells of 716.
    mask->SetSizeDelta({0, 20000});
    const Color veil = Color::FromBytes(6, 8, 26, 228);
    auto* edge = MakeStretched("Edge", mask);
    edge->SetAnchors({0, 0}, {1, 0});
    edge->SetPivot({0.5f, 0});
    edge->SetSizeDelta({0, VEIL_EDGE});
    AddImage(edge, veil, 0, false)->sprite = GalaxyIcons::VEIL_EDGE;
    auto* body = MakeStretched("Body", mask);
    // Starts where the edge strip ends and fills the rest of the mask, so it follows a change in
    // the mask's height while the strip keeps its 340 units.
    body->SetOffsetMin({0, VEIL_EDGE});
    AddImage(body, veil, 0, false);
    mask->gameObject()->AddComponent<HiderMaskHeightSetter>();
}

TopBarDisplay* TopBar(RectTransform* canvas) {
    auto* bar = MakeStretched("TopBar", canvas);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, TOP_BAR_HEIGHT});
    bar->SetAnchoredPosition({0, 0});
    AddImage(bar, Color::FromBytes(6, 10, 30, 210), 0, true);
    AddImage(MakeBox("Rim", bar, 0, -TOP_BAR_HEIGHT / 2, 1080, 4), Color::FromBytes(96, 120, 220, 160), 0, false);

    auto* back = MakeBox("BackButton", bar, -450, -10, 130, 130);
    AddImage(back, Color::white(), 0, true)->sprite = GalaxyIcons::BACK;
    TapButton(back, [] { GalaxyUIButtons::CloseGalaxyUI(); })->transition = Engine::Selectable::Transition::NONE;

    KeyLabel("Title", bar, "galaxy_colonyvalue", 0, 50, 560, 50, 34, HudIcons::DIM_TEXT, TextAlign::CENTER, true);
    auto* display = bar->gameObject()->AddComponent<TopBarDisplay>();
    display->valueText = Label("Value", bar, "0", 0, -20, 560, 96, 80, HudIcons::GOLD, TextAlign::CENTER, true);
    auto* info = MakeBox("InfoButton", bar, 330, -20, 76, 76);
    AddImage(info, Color::white(), 0, true)->sprite = GalaxyIcons::INFO;
    // The handler holds a Ref and looks the display up on each tap, so a tap after the display is
    // gone does nothing instead of using a dead pointer.
    Engine::Ref<TopBarDisplay> target(display);
    TapButton(info, [target] {
        if (TopBarDisplay* d = target.Get()) d->OpenInfoPanel();
    })->transition = Engine::Selectable::Transition::NONE;
    display->infoButton = info->transform();
    display->infoPanelPosition = MakeBox("InfoPanelPosition", bar, 0, -420, 10, 10)->transform();
    display->galaxyCanvas = canvas->transform();

    // The planet the colony stands on.
    auto* here = Pill("CurrentPlanet", bar, 420, 60, 200, 56, HudIcons::PANEL);
    Label("Name", here, "", 0, 0, 180, 46, 32, HudIcons::CYAN, TextAlign::CENTER, true)->gameObject()->AddComponent<PlanetNameWriter>();
    return display;
}

// The colony's sun: the world's light that is not the map's.
GameObject* FindMainLight(const GameObject* galaxyLight) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) return nullptr;
    // Only root objects are examined, and the first match wins. The map's light is already in the
    // scene at this point and has to be passed in, or it could be taken for the sun. Without a
    // match the result is null, and the controller then leaves the colony's light alone.
    for (GameObject* root : runtime->objects().RootObjects()) {
        if (root != galaxyLight && root->GetComponent<Engine::DirectionalLight>() != nullptr) return root;
    }
    return nullptr;
}

GameObject* GalaxyCamera() {
    GameObject* eye = GameObject::Create("Galaxy Camera");
    // Far below the colony, looking down into empty space: only the sky shows.
    eye->transform()->SetPosition({0, -5000, 0});
    eye->transform()->SetEulerAngles({90, 0, 0});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::Camera::ClearFlags::GRADIENT;
    camera->backgroundTopColor = SPACE_TOP.ToColor32();
    camera->backgroundColor = SPACE_BOTTOM.ToColor32();
    camera->farClipPlane = 10;
    // Stays off until the controller switches views; its active state is also what
    // IsGalaxyPanelOpen reads.
    eye->SetActive(false);
    return eye;
}

GameObject* GalaxyLight() {
    GameObject* sun = GameObject::Create("Galaxy Light");
    sun->transform()->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3(0.55f, -0.55f, 0.63f).normalized()));
    auto* light = sun->AddComponent<Engine::DirectionalLight>();
    light->ambient = 0.3f;
    sun->SetActive(false);
    return sun;
}

// The HUD's galaxy progress pill opens the map.
void HudButton(HudScene& hud) {
    Engine::Transform* pill = hud.topHud != nullptr ? hud.topHud->transform()->Find("Galaxy") : nullptr;
    if (pill == nullptr) return;
    auto* rect = RectTransform::Of(pill->gameObject());
    if (auto* image = pill->gameObject()->GetComponent<Engine::Image>()) image->raycastTarget = true;
    TapButton(rect, [] { GalaxyUIButtons::OpenGalaxyUI(); })->transition = Engine::Selectable::Transition::NONE;
}

}  // namespace

GalaxyScene BuildGalaxyMap(HudScene& hud, WarningNotif& warnings) {
    GalaxyScene built;
    GalaxyIcons::RegisterAll();
    Planets::PlanetDataController* catalogue = Planets::PlanetDataController::Instance;
    // Without a catalogue the count is zero, so the loop below never touches the null pointer and
    // the map is built with an empty list.
    const int planets = catalogue != nullptr ? static_cast<int>(catalogue->planets.size()) : 0;
    GameObject* light = GalaxyLight();

    // The catalogue's model templates; the planet controller lends copies.
    GameObject* templates = GameObject::Create("Planet Model Templates");
    templates->SetActive(false);
    for (int i = 0; i < planets; ++i) {
        GameObject* model = PlanetModelTemplate(i, templates->transform());
        // The search passes true to include inactive objects, since the whole template tree is
        // switched off.
        model->GetComponentInChildren<MeshImage>(true)->light = light->GetComponent<Engine::DirectionalLight>();
        catalogue->planets[static_cast<std::size_t>(i)].planetModel = model;
    }
    GameObject::Create("GalaxyPlanetController")->AddComponent<GalaxyPlanetController>();

    // The backdrop: two star layers, nebulae, shooting stars.
    const float height = ContentHeight(planets);
    built.backdropCanvas = MakeCanvas("GalaxyBackdropCanvas", BACKDROP_SORTING_ORDER);
    built.backdropCanvas->gameObject()->AddComponent<CanvasScaleFactor>();
    // The far layer has more but smaller stars, 26 * 0.25 = 6.5 to 18.2 units against 17 to 37.4
    // for the near one, and is made first so that it lies behind.
    Engine::ScrollRect* far = BackgroundLayer(built.backdropCanvas, "FarStars", height, 420, 0.25f, 0.7f, 26, false);
    Engine::ScrollRect* near = BackgroundLayer(built.backdropCanvas, "NearStars", height, 140, 0.5f, 1.1f, 34, true);
    ShootingStars(built.backdropCanvas);

    // The map: its list, veil, top bar and popup.
    built.galaxyCanvas = MakeCanvas("GalaxyCanvas", GALAXY_SORTING_ORDER);
    built.galaxyCanvas->gameObject()->AddComponent<CanvasScaleFactor>();
    RectTransform* content = nullptr;
    // ScrollingView hands back its content through the last argument, and the veil needs it later.
    // Stretch replaces the fixed 1080 by 1920 box so the list fits the canvas.
    RectTransform* listRect = Stretch(ScrollingView(built.galaxyCanvas, "PlanetList", 1080, 0, 1920, content));
    // Under the top bar: a row jumped to the top shows whole, below the bar.
    listRect->SetOffsetMax({0, -TOP_BAR_HEIGHT});
    auto* list = listRect->gameObject()->AddComponent<Engine::RecycledList>();
    list->paddingTop = LIST_PADDING_TOP;
    list->paddingBottom = LIST_PADDING_BOTTOM;
    auto* parallax = listRect->gameObject()->AddComponent<ScrollerParallax>();
    parallax->parallaxScrollers = {{far, 0.35f}, {near, 0.6f}};
    const CellTemplates cells = BuildCellTemplates(listRect);
    Veil(content);
    TopBar(built.galaxyCanvas);
    PlanetPopup* popup = BuildPlanetPopup(built.galaxyCanvas);

    // Kept out of galaxyUI, so closing the map doesn't hide the fade along with the canvases. It
    // starts fully clear, and OpenCloseAnim makes it visible.
    auto* hiderCanvas = MakeCanvas("GalaxyHiderCanvas", HIDER_SORTING_ORDER);
    auto* hider = AddImage(MakeStretched("Hider", hiderCanvas), Color(SPACE_TOP.r, SPACE_TOP.g, SPACE_TOP.b, 0), 0, false);

    // On its own object, which stays active while the canvases are hidden, so its tasks and
    // listeners don't depend on them.
    auto* controller = GameObject::Create("GalaxyPanelController")->AddComponent<GalaxyPanelController>();
    controller->scroller = list;
    controller->rightPlanetTemplate = cells.right;
    controller->leftPlanetTemplate = cells.left;
    controller->planetPopup = popup;
    controller->galaxyUI = {built.backdropCanvas->gameObject(), built.galaxyCanvas->gameObject()};
    controller->hiderImage = hider;
    controller->galaxyCamera = GalaxyCamera();
    // A missing camera or light stays an empty reference, which the controller skips when it
    // switches views.
    if (GameCamera::Instance != nullptr) controller->mainCamera = GameCamera::Instance->gameObject();
    controller->mainLight = FindMainLight(light);
    controller->galaxyLight = light;
    controller->scrollerParallax = parallax;

    built.transitionGuide = BuildTransitionGuide();
    warnings.planetChangePanel = built.transitionGuide;
    warnings.galaxyParentUI = built.galaxyCanvas->gameObject();
    HudButton(hud);

    // Built awake, shown only while the map is open.
    built.backdropCanvas->gameObject()->SetActive(false);
    built.galaxyCanvas->gameObject()->SetActive(false);
    return built;
}

}  // namespace Ondara
