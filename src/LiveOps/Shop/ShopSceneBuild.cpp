/*
 * Assembles the shop's part of the game scene. AddShopToGameScene first makes the two holders that
 * may already exist, then the catalogue and the item boxes, then the screen. Screen puts the
 * controllers on the canvas and builds the list and the top bar under one inner root, which it
 * leaves switched off. It also fills the HUD's slots, through which the HUD opens the shop, its
 * gem offers or its gem vault.
 */
#include "LiveOps/Shop/ShopSceneBuild.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/HudSeams.h"
#include "LiveOps/Shop/PurchasableShopItemController.h"
#include "LiveOps/Shop/ShopCellTemplates.h"
#include "LiveOps/Shop/ShopItemBoxes.h"
#include "LiveOps/Shop/ShopManager.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/Shop/ShopUIAssetsController.h"
#include "LiveOps/Shop/ShopUIButtons.h"
#include "LiveOps/Shop/ShopUIHudView.h"

namespace Ondara::Shop {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// Above the panels and the info popup, below the reward fly-ins and the busy overlay.
constexpr int SHOP_SORTING_ORDER = 30;
// Serves as the bar's height and as the top inset of the list and the calendar, so both begin
// exactly where the bar ends.
constexpr float TOP_BAR_HEIGHT = 230;
constexpr float LIST_SPACING = 28;

const Color BACKDROP = Color::FromBytes(10, 14, 34, 250);
const Color TOP_BAR = Color::FromBytes(20, 28, 62, 255);

// The shop's own counter: an icon and its value.
Engine::UIText* Counter(const std::string& name, RectTransform* parent, const std::string& icon, float x, float y, Color textColor) {
    auto* pill = Pill(name, parent, x, y, 330, 84, HudIcons::PANEL);
    Icon("Icon", pill, icon, -125, 0, 64);
    return Label("Value", pill, "0", 30, 0, 240, 70, 42, textColor, TextAlign::CENTER, true);
}

void TopBar(RectTransform* shop, ShopUIButtons* buttons) {
    auto* bar = MakeStretched("TopBar", shop);
    // Anchored along the whole top edge: the width follows the shop, and the size's y is then the
    // plain height, 230.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, TOP_BAR_HEIGHT});
    bar->SetAnchoredPosition({0, 0});
    AddImage(bar, TOP_BAR, 0, true);
    KeyLabel("Title", bar, "shop_header", 0, 52, 600, 84, 64, HudIcons::ACCENT, TextAlign::CENTER, true);
    auto* hud = bar->gameObject()->AddComponent<ShopUIHudView>();
    hud->moneyText = Counter("Money", bar, HudIcons::COIN, -190, -58, HudIcons::GOLD);
    hud->gemText = Counter("Gems", bar, HudIcons::GEM, 190, -58, HudIcons::CYAN);
    // The button may be pressed after the component is gone; the Ref then yields null and the
    // press does nothing.
    Engine::Ref<ShopUIButtons> target(buttons);
    CloseCross(bar, 450, 52, 96, [target] {
        if (ShopUIButtons* b = target.Get()) b->CloseShopUI();
    });
}

// The list: a clipped scroll view whose content stacks the cells from the top.
void List(RectTransform* shop, ShopPanelController* panel) {
    auto* view = MakeStretched("Scroller", shop);
    view->SetOffsetMax({0, -TOP_BAR_HEIGHT});
    // The mask clips to this image's shape, so the image has to be there although it is never
    // seen.
    AddImage(view, Color::clear());
    view->gameObject()->AddComponent<Engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = false;
    auto* content = MakeStretched("Content", view);
    // Anchor and pivot at the top centre make the content grow downward and put an anchored y of 0
    // at the list's start. ShopPanelController::JumpTo relies on this when it sets that y to a
    // header's depth.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({SHOP_CELL_WIDTH, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->spacing = LIST_SPACING;
    layout->padding.top = LIST_SPACING;
    layout->padding.bottom = 60;
    layout->childControlCrossSize = false;
    // Three cells 400 high need 28 + 3 * 400 + 2 * 28 + 60 = 1344, and the fitter gives the
    // content that height.
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PREFERRED_SIZE;
    scroll->content = content;
    panel->scroller = view->gameObject();
    panel->scrollerContent = content;

    // The daily rewards' full calendar takes the list's place; its owner fills it.
    auto* calendar = MakeStretched("ExtendedDailyRewardPanel", shop);
    calendar->SetOffsetMax({0, -TOP_BAR_HEIGHT});
    calendar->gameObject()->SetActive(false);
    panel->extendedDailyRewardPanel = calendar->gameObject();
}

void Screen() {
    auto* canvas = MakeCanvas("ShopCanvas", SHOP_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* panel = canvas->gameObject()->AddComponent<ShopPanelController>();
    auto* buttons = canvas->gameObject()->AddComponent<ShopUIButtons>();
    auto* shop = MakeStretched("ShopUI", canvas);
    AddImage(shop, BACKDROP, 0, true);
    panel->shopUI = shop->gameObject();
    List(shop, panel);
    TopBar(shop, buttons);
    // Only the inner root is switched off. The canvas stays active with the panel controller on
    // it, so the controller can start and build the list while the shop is closed.
    shop->gameObject()->SetActive(false);

    Engine::Ref<ShopUIButtons> target(buttons);
    HudSeams::Slots& hud = HudSeams::Get();
    hud.openUFOMarket = [target] {
        if (ShopUIButtons* b = target.Get()) b->OpenShopUI();
    };
    hud.openGemOffers = [target] {
        if (ShopUIButtons* b = target.Get()) b->OpenGemOffers();
    };
    hud.openShopAtGemCollector = [target] {
        if (ShopUIButtons* b = target.Get()) b->OpenGemVault();
    };
}

}  // namespace

void AddShopToGameScene() {
    // The manager survives scene loads, so a later build of the scene must keep the one it finds
    // instead of adding a second.
    if (ShopManager::Instance == nullptr) Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    if (ShopUIAssetsController::Instance == nullptr) {
        auto* holder = RectTransform::Create("ShopUIAssetsController", static_cast<Engine::Transform*>(nullptr));
        holder->gameObject()->AddComponent<ShopUIAssetsController>()->loadTemplates = BuildShopTemplates;
    }
    Engine::GameObject::Create("PurchasableShopItemController")->AddComponent<PurchasableShopItemController>();
    Engine::GameObject::Create("ShopItemBoxes")->AddComponent<ShopItemBoxes>();
    Screen();
}

}  // namespace Ondara::Shop
