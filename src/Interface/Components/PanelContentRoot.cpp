/*
 * Builds the boxes that panel content is laid out in: a root over a panel's card, clipped
 * scrolling views, recycled lists on such views, and inset children. The root is sized in canvas
 * units and shrunk by the inverse scale, so its children can use those units whatever the screen
 * size. The overload taking a name looks the panel up and hands its object to the other.
 */
#include "Interface/Components/PanelContentRoot.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Hud/CanvasScaleFactor.h"

namespace Ondara {

namespace {

// The panel's card as the panel navigator makes it (screen pixels).
constexpr float CARD_SIDE_MARGIN = 24;
constexpr float CARD_VERTICAL_MARGINS = 140 + 120;
// Half the difference of the margins, (120 - 140) / 2 = -10: the card's centre lies 10 pixels
// below the panel's.
constexpr float CARD_CENTRE_OFFSET = (120 - 140) / 2.0f;

}  // namespace

PanelContent PanelContentRoot(GameSceneManager& navigator, const std::string& panelName, const std::string& rootName) {
    GameSceneManager::Scene scene = navigator.GetScene(panelName);
    // Yields a null root, which AddPanelCloseButton accepts.
    if (scene == nullptr || !scene->panelObject) return {};
    return PanelContentRoot(Engine::RectTransform::Of(scene->panelObject.Get()), rootName);
}

PanelContent PanelContentRoot(Engine::RectTransform* panel, const std::string& rootName) {
    const float scale = CanvasScaleFactor::ScaleFor(Engine::Screen::width(), Engine::Screen::height());
    PanelContent content;
    // At scale 2, a screen 540 pixels wide gives (540 - 48) * 2 = 984 units, which the root's
    // local scale of 1/2 brings back to 492 pixels.
    content.width = (static_cast<float>(Engine::Screen::width()) - 2 * CARD_SIDE_MARGIN) * scale;
    content.height = (static_cast<float>(Engine::Screen::height()) - CARD_VERTICAL_MARGINS) * scale;
    content.root = Engine::UIFactory::MakeBox(rootName, panel, 0, CARD_CENTRE_OFFSET, content.width, content.height);
    content.root->transform()->SetLocalScale({1 / scale, 1 / scale, 1});
    return content;
}

Engine::RectTransform* ScrollingView(Engine::RectTransform* parent, const std::string& name, float width, float centreY,
                                     float height, Engine::RectTransform*& content) {
    using namespace Engine::UIFactory;
    auto* rect = MakeBox(name, parent, 0, centreY, width, height);
    AddImage(rect, Engine::Color::clear());
    rect->gameObject()->AddComponent<Engine::Mask>()->showMaskGraphic = false;
    // Added here: the panel is asleep, so a list on it cannot add its own yet.
    auto* scroll = rect->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = false;
    content = MakeStretched("Content", rect);
    // Anchors and pivot both lie on the view's top edge, so a change of height grows the content
    // downwards while its top stays put.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, height});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    return rect;
}

Engine::RecycledList* PanelList(Engine::RectTransform* parent, float centreY, float height, float spacing, float paddingBottom) {
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* rect = ScrollingView(parent, "List", PANEL_LIST_WIDTH, centreY, height, content);
    auto* list = rect->gameObject()->AddComponent<Engine::RecycledList>();
    list->spacing = spacing;
    list->paddingTop = 4;
    list->paddingBottom = paddingBottom;
    return list;
}

Engine::RectTransform* Inset(const std::string& name, Engine::RectTransform* parent, float across, float up) {
    auto* rect = Engine::UIFactory::MakeStretched(name, parent);
    // Offsets run from the parent's corners, so an across of 10 leaves the child 20 narrower.
    rect->SetOffsetMin({across, up});
    rect->SetOffsetMax({-across, -up});
    return rect;
}

}  // namespace Ondara
