/*
 * Builds the boost feature's objects in code when the game scene is set up: managers, panel pages,
 * list cell templates, the limit popup, the claim panel and the HUD strip. AddBoostsToGameScene
 * runs the steps in order, pictures first, then the managers, then the interface that is wired to
 * them. Builders create rectangles and labels and store them in the fields of the controllers,
 * which fill and switch them later. Tap handlers hold Ref handles and test them when tapped, so a
 * handler does not rely on its target still being there.
 */
#include "LiveOps/Boosts/BoostsSceneBuild.h"

#include <stdexcept>
#include <string>

#include "Economy/Planets/StorySeams.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIFactory.h"
#include "Engine/UI/VectorSprites.h"
#include "Engine/World/Animator.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/CanvasScaleFactor.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/MainUIController.h"
#include "LiveOps/Boosts/ActiveBoostsPanelController.h"
#include "LiveOps/Boosts/BoostButtons.h"
#include "LiveOps/Boosts/BoostCellButton.h"
#include "LiveOps/Boosts/BoostDoubleEarningCellView.h"
#include "LiveOps/Boosts/BoostIconManager.h"
#include "LiveOps/Boosts/BoostIcons.h"
#include "LiveOps/Boosts/BoostInfoUIController.h"
#include "LiveOps/Boosts/BoostInventoryCellView.h"
#include "LiveOps/Boosts/BoostManager.h"
#include "LiveOps/Boosts/BoostPanelController.h"
#include "LiveOps/Boosts/BoostPanelInfoPopupDisplay.h"
#include "LiveOps/Boosts/DoubleEarningBoostIconDisplay.h"
#include "LiveOps/Boosts/DoubleEarningBoostManager.h"

namespace Ondara::Boosts {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;
using Panels::Boost::Controller::ActiveBoostsPanelController;
using Panels::Boost::View::ActiveBoostView;
using Panels::Boost::View::BoostButtons;
using Panels::Boost::View::BoostInventoryCellView;

constexpr float LIST_WIDTH = PANEL_LIST_WIDTH;
// Positions inside a row are measured from its centre, so -HALF is the left edge and HALF the
// right. The icon disk, 150 wide at -HALF + 104, therefore begins 29 units in from the left.
constexpr float HALF = LIST_WIDTH / 2;
constexpr float DOUBLE_EARNING_HEIGHT = 330;
// BoostPanelController measures the templates instead of keeping its own numbers, so a change to
// these row heights reaches the list's layout by itself.
constexpr float CELL_HEIGHT = 200;
constexpr float HEADER_HEIGHT = 84;
constexpr float SEPARATOR_HEIGHT = 40;
// The tabs are 20 lower than this and centred 70 below the panel's top, so they span 25 to 115;
// the page below starts at 110 + 20 = 130, which leaves a gap of 15.
constexpr float TABS_HEIGHT = 110;
constexpr int CLAIM_SORTING_ORDER = 38;
// The name has to be registered in Pictures before a status display can show it.
constexpr const char* PREMIUM_SPRITE = "boost/premium";

const Color BACKDROP = Color::FromBytes(26, 34, 70, 235);
const Color BACKDROP_RIM = Color::FromBytes(40, 52, 100, 235);
const Color DIM = Color::FromBytes(4, 6, 18, 200);

// Pictures pairs these names with their sprites for the icon manager. A boost added to the
// catalogue needs its name here too if it is to get an entry there.
const char* const CATALOGUE_NAMES[] = {"Double Earning",      "Drill Coating", "Super Drill Coating", "Mega Drill Coating",
                                       "Clon-O-Mat",          "BoosterOil",    "Stimpack",            "Gem Detector",
                                       "Lesser Time Essence", "Moderate Time Essence", "Greater Time Essence"};

// Makes a strip along the parent's top edge. Both anchors lie at y 1, so the size delta's y is the
// height itself, while x 0 keeps the parent's full width; the pivot at the top makes it grow
// downwards.
RectTransform* AnchoredTop(const std::string& name, RectTransform* parent, float height) {
    auto* rect = MakeStretched(name, parent);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// One component serves the different row buttons: the action says what a tap means and the view
// says which row it belongs to. With the transition off, the button does not change its own look
// when pressed.
BoostCellButton* RowButton(RectTransform* rect, Engine::Behaviour* view, BoostCellButton::Action action) {
    auto* button = rect->gameObject()->AddComponent<BoostCellButton>();
    button->transition = Engine::Selectable::Transition::NONE;
    button->view = view;
    button->action = action;
    return button;
}

// Builds the cell that BoostPanelController passes to the list for owned and shop rows alike. It
// has the parts of both kinds, header, separator, buy and activate buttons, and the view is given
// a reference to each so that it can fit the cell to its row.
BoostInventoryCellView* InventoryTemplate(RectTransform* parent) {
    auto* root = MakeBox("BoostCell", parent, 0, 0, LIST_WIDTH, CELL_HEIGHT);
    // The template is a pattern for the list's cells and must not show up as a row itself.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<BoostInventoryCellView>();
    view->activeButtonSprite = BUY;
    view->passiveButtonSprite = BUY_GREYED;

    auto* backdrop = MakeStretched("CellBackground", root);
    AddImage(backdrop, BACKDROP, 0, false);
    view->cellBackground = backdrop;
    auto* rim = Inset("CellBackgroundChild", backdrop, 4, 0);
    AddImage(rim, BACKDROP_RIM, 0, false);
    view->cellBackgroundChild = rim;

    // Header and cell both hang from the row's top edge at offset 0, so they overlap in the
    // template as it is built here.
    auto* header = AnchoredTop("Header", root, HEADER_HEIGHT);
    view->header = header;
    view->headerText = Label("HeaderText", header, "", -HALF + 190, 0, 340, 60, 40, HudIcons::ACCENT, TextAlign::LEFT, true);

    auto* separator = MakeStretched("Separator", root);
    // Anchored to the bottom edge, so the line stays at the foot of the row however tall the list
    // makes it.
    separator->SetAnchors({0, 0}, {1, 0});
    separator->SetPivot({0.5f, 0});
    separator->SetSizeDelta({0, SEPARATOR_HEIGHT});
    separator->SetAnchoredPosition({0, 0});
    AddImage(MakeBox("Line", separator, 0, 0, LIST_WIDTH - 120, 4), HudIcons::PANEL_EDGE, 2, false);
    view->separator = separator;

    // A fixed height from the top keeps the card at 200 when a header or separator makes the row
    // taller; a stretched cell would grow with it.
    auto* cell = AnchoredTop("Cell", root, CELL_HEIGHT);
    view->cellTransform = cell;
    AddImage(Inset("Card", cell, 16, 10), CARD, 28, false);

    auto* disk = MakeBox("IconDisk", cell, -HALF + 104, 0, 150, 150);
    AddImage(disk, DISK, 75, false);
    view->iconImage = Icon("Icon", disk, "", 0, 0, 118);
    auto* amount = Pill("Amount", disk, -52, 56, 70, 50, HudIcons::ACCENT);
    view->amountIcon = amount->gameObject();
    view->amountText = Label("AmountText", amount, "", 0, 0, 60, 44, 32, DARK_TEXT, TextAlign::CENTER, true);

    // Title, description and duration share x -45 and width 470, so their left edges line up at
    // -280. Move them together.
    view->titleText = Label("Title", cell, "", -45, 50, 470, 52, 40, HudIcons::TEXT, TextAlign::LEFT, true);
    view->descriptionText = Label("Description", cell, "", -45, -4, 470, 50, 28, SOFT_TEXT, TextAlign::LEFT);
    auto* duration = MakeBox("Duration", cell, -45, -54, 470, 44);
    Icon("Clock", duration, HudIcons::BOLT, -215, 0, 36);
    view->durationText = Label("DurationText", duration, "", 30, 0, 400, 40, 28, HudIcons::GREEN, TextAlign::LEFT, true);

    // Buy and activate take the same spot, and the view holds both objects to switch between them;
    // shown together they would cover each other.
    const float buttonX = HALF - 140;
    auto* buy = MakeBox("BuyButton", cell, buttonX, 0, 230, 100);
    AddImage(buy, BUY, 34);
    RowButton(buy, view, BoostCellButton::Action::BUY);
    Icon("Gem", buy, HudIcons::GEM, -70, 0, 50);
    view->buyButtonText = Label("Price", buy, "", 26, 0, 150, 60, 38, HudIcons::TEXT, TextAlign::CENTER, true);
    view->buyButton = buy->gameObject();

    auto* activate = MakeBox("ActivateButton", cell, buttonX, 0, 230, 100);
    AddImage(activate, HudIcons::ACCENT, 34);
    RowButton(activate, view, BoostCellButton::Action::ACTIVATE);
    KeyLabel("Label", activate, "boosts_button", 0, 0, 210, 60, 34, DARK_TEXT, TextAlign::CENTER, true);
    view->activateButton = activate->gameObject();
    return view;
}

// Builds the panel's first row. Its texts, bar and ad picture go into the view's status member,
// which has the same fields that InfoPanel fills for the separate info panel, so a field added to
// one usually belongs in the other.
BoostDoubleEarningCellView* DoubleEarningTemplate(RectTransform* parent) {
    auto* root = MakeBox("BoostDoubleEarningCell", parent, 0, 0, LIST_WIDTH, DOUBLE_EARNING_HEIGHT);
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<BoostDoubleEarningCellView>();
    auto* card = MakeStretched("Card", root);
    card->SetOffsetMin({16, 14});
    card->SetOffsetMax({-16, -10});
    AddImage(card, Color::FromBytes(40, 34, 80, 240), 30, false);

    auto* disk = MakeBox("IconDisk", root, -HALF + 104, 40, 150, 150);
    AddImage(disk, DISK, 75, false);
    view->iconImage = Icon("Icon", disk, "", 0, 0, 120);
    KeyLabel("Title", root, "boost_double_earning", -45, 104, 470, 56, 42, HudIcons::ACCENT, TextAlign::LEFT, true);
    auto* line = Label("DoubleEarnings", root, "", -45, 46, 470, 60, 30, HudIcons::TEXT, TextAlign::LEFT);
    view->status.doubleEarningsText = line;

    Engine::Slider* bar = ProgressBar("TimeBar", root, -60, -70, 660, 56, HudIcons::GREEN);
    view->status.slider = bar;
    view->status.remainingTimeText =
        Label("RemainingTime", RectTransform::Of(bar->gameObject()), "", 0, 0, 620, 48, 32, HudIcons::TEXT, TextAlign::CENTER, true);
    view->status.maxText = Label("Max", root, "", -60, -124, 660, 40, 28, SOFT_TEXT, TextAlign::CENTER);

    const float buttonX = HALF - 130;
    auto* watch = MakeBox("WatchButton", root, buttonX, 60, 210, 110);
    AddImage(watch, HudIcons::ACCENT, 34);
    RowButton(watch, view, BoostCellButton::Action::WATCH_AD);
    view->status.adImage = Icon("AdIcon", watch, HudIcons::VIDEO, -62, 0, 60);
    // The status gets both sprite names besides the image, since the picture on the button can be
    // the ad or the premium one.
    view->status.adSprite = HudIcons::VIDEO;
    view->status.premiumSprite = PREMIUM_SPRITE;
    KeyLabel("Label", watch, "rewarded_button", 30, 0, 130, 60, 34, DARK_TEXT, TextAlign::CENTER, true);

    auto* collect = MakeBox("CollectButton", root, buttonX, -84, 210, 84);
    AddImage(collect, BUY, 30);
    RowButton(collect, view, BoostCellButton::Action::COLLECT);
    Icon("Gem", collect, HudIcons::GEM, -58, 0, 48);
    view->collectText = Label("Amount", collect, "", 28, 0, 130, 56, 36, HudIcons::TEXT, TextAlign::CENTER, true);
    view->collectButton = collect->gameObject();
    // Starts hidden: the amount label is still empty at this point, and the view has the object to
    // show it later.
    collect->gameObject()->SetActive(false);
    return view;
}

// Makes a box with a centred label and a tap handler. The label is 20 smaller than the box in both
// directions, a margin of 10 on each side: a 420 by 110 button gets a 400 by 90 label. The
// rectangle is returned so that callers can keep its object for switching.
RectTransform* Button(const std::string& name, RectTransform* parent, float x, float y, float width, float height, Color color,
                      const char* key, std::function<void()> tap) {
    auto* rect = MakeBox(name, parent, x, y, width, height);
    AddImage(rect, color, height / 3);
    KeyLabel("Label", rect, key, 0, 0, width - 20, height - 20, 34, DARK_TEXT, TextAlign::CENTER, true);
    TapButton(rect, std::move(tap));
    return rect;
}

UI::BoostPanelInfoPopupDisplay* LimitPopup(RectTransform* root, BoostManager* manager) {
    auto* popupRoot = MakeStretched("BoostLimitPopup", root);
    // The display sits on an object beside the popup, not inside it. Hiding the popup then leaves
    // the component itself active.
    auto* display = Engine::GameObject::Create("BoostPanelInfoPopupDisplay", root->transform())
                        ->AddComponent<UI::BoostPanelInfoPopupDisplay>();
    Engine::Ref<UI::BoostPanelInfoPopupDisplay> target(display);
    // One handler for the ok button and the cross, which do the same thing.
    const auto close = [target] {
        if (UI::BoostPanelInfoPopupDisplay* popup = target.Get()) popup->CloseBoostInfoPanel();
    };
    AddImage(popupRoot, DIM, 0, true);
    auto* card = MakeBox("Card", popupRoot, 0, 0, 820, 640);
    AddImage(card, CARD, 36, true);
    Icon("Badge", card, HudIcons::EXCLAMATION_MARK, 0, 250, 110);
    auto* description = Label("Description", card, "", 0, 60, 720, 260, 34, HudIcons::TEXT, TextAlign::CENTER);
    display->infoDescription = description;
    display->priceText = Label("Price", card, "", 0, -110, 600, 50, 34, HudIcons::ACCENT, TextAlign::CENTER, true);
    display->buyButton = Button("BuyButton", card, 0, -220, 420, 110, HudIcons::ACCENT, "Premium", [target] {
                             if (UI::BoostPanelInfoPopupDisplay* popup = target.Get()) popup->BuyPremium();
                         })->gameObject();
    // Ok lies where the buy button does; OpenBoostInfoPanel turns on exactly one of the two.
    display->okButton = Button("OkButton", card, 0, -220, 300, 110, BUY, "lowres_ok", close)->gameObject();
    display->closeButton = CloseCross(card, 360, 270, 80, close)->gameObject();
    // The whole popup root is the panel that gets switched, so the dimmed backdrop comes and goes
    // with the card.
    display->boostInfoPanel = popupRoot->gameObject();
    // Hidden once everything is wired; OpenBoostInfoPanel brings it up.
    popupRoot->gameObject()->SetActive(false);
    // This is the manager's way to the popup, and the reason the manager has to be created before
    // the panels.
    if (manager != nullptr) manager->boostPanelInfoPopupDisplay = display;
    return display;
}

void BoostsPanel(GameSceneManager& navigator, BoostManager* manager) {
    const PanelContent panel = PanelContentRoot(navigator, "boosts", "BoostsContent");
    // Nothing has been created yet at this point, so without the panel no half-built controllers
    // are left behind.
    if (panel.root == nullptr) return;
    const float top = panel.height / 2;
    // The controllers get an object of their own outside the pages, because the tabs switch the
    // pages on and off and would switch the controllers with them.
    auto* controllers = Engine::GameObject::Create("BoostPanelControllers");
    auto* tabs = controllers->AddComponent<BoostButtons>();

    // The tabs, and the close cross beside them.
    auto* boostTab = MakeBox("BoostsTab", panel.root, -230, top - 70, 400, TABS_HEIGHT - 20);
    // The tab's image and label are kept so that BoostButtons can restyle them. The colours here
    // show the boosts tab as the chosen one, accent against plain panel colour.
    tabs->boostTab = AddImage(boostTab, HudIcons::ACCENT, 30);
    tabs->boostTabLabel = KeyLabel("Label", boostTab, "menu_boosts", 0, 0, 380, 70, 38, DARK_TEXT, TextAlign::CENTER, true);
    Engine::Ref<BoostButtons> pages(tabs);
    TapButton(boostTab, [pages] {
        if (BoostButtons* p = pages.Get()) p->OpenBoost();
    });
    auto* forwardTab = MakeBox("FastForwardTab", panel.root, 190, top - 70, 400, TABS_HEIGHT - 20);
    tabs->fastForwardTab = AddImage(forwardTab, HudIcons::PANEL, 30);
    tabs->fastForwardTabLabel =
        KeyLabel("Label", forwardTab, "boosts_rebootheader", 0, 0, 380, 70, 38, HudIcons::TEXT, TextAlign::CENTER, true);
    TapButton(forwardTab, [pages] {
        if (BoostButtons* p = pages.Get()) p->OpenFastForward();
    });
    CloseCross(panel.root, panel.width / 2 - 60, top - 70, 76, [pages] {
        if (BoostButtons* p = pages.Get()) p->CloseBoostPopup();
    });

    // The boosts page: the list of rows.
    auto* boostPage = MakeStretched("BoostPage", panel.root);
    // The page fills the panel below the tabs: in a panel 1600 high it gets 1600 - 130 = 1470, and
    // the list 1600 - 150 = 1450.
    boostPage->SetOffsetMax({0, -TABS_HEIGHT - 20});
    Engine::RecycledList* list = PanelList(boostPage, 0, panel.height - TABS_HEIGHT - 40, 0, 20);
    RectTransform* listRect = RectTransform::Of(list->gameObject());
    auto* controller = controllers->AddComponent<Panels::Boost::Controller::BoostPanelController>();
    // The controller reads these three references when it sets up the list and answers its
    // callbacks; without a template the matching rows have no height.
    controller->scroller = list;
    controller->inventoryCellView = InventoryTemplate(listRect);
    controller->doubleEarningCellView = DoubleEarningTemplate(listRect);
    tabs->boostPanel = boostPage->gameObject();

    // The fast-forward page is the fast-forward feature's own; the tabs switch to it, and name it.
    const GameSceneManager::Scene scene = navigator.GetScene("boosts");
    // The page is looked up by name, so it must have been added before this runs; if it is not
    // found, fastForwardPanel stays unset.
    if (Engine::Transform* forward = scene->panelObject->transform()->Find("FastForwardPage")) {
        tabs->fastForwardPanel = forward->gameObject();
        if (Engine::Transform* title = forward->Find("Title")) title->gameObject()->SetActive(false);
    }

    LimitPopup(panel.root, manager);
}

// Builds the separate Double Earning panel with the same status parts as the list row, laid out in
// one column. Heights are counted down from the top edge, so the column keeps its distance from
// the top in panels of different height.
void InfoPanel(GameSceneManager& navigator) {
    const PanelContent panel = PanelContentRoot(navigator, "boostInfo", "BoostInfoContent");
    if (panel.root == nullptr) return;
    // The controller sits on the content root itself, so it is active exactly when that root is.
    auto* controller = panel.root->gameObject()->AddComponent<UI::BoostInfoUIController>();
    const float top = panel.height / 2;
    Icon("Icon", panel.root, BoostIcons::SpriteOf(DOUBLE_EARNING), 0, top - 150, 200);
    KeyLabel("Title", panel.root, "boost_double_earning", 0, top - 300, 800, 70, 50, HudIcons::ACCENT, TextAlign::CENTER, true);
    controller->status.doubleEarningsText = Label("DoubleEarnings", panel.root, "", 0, top - 380, 800, 70, 34, HudIcons::TEXT, TextAlign::CENTER);
    Engine::Slider* bar = ProgressBar("TimeBar", panel.root, 0, top - 480, 760, 64, HudIcons::GREEN);
    controller->status.slider = bar;
    controller->status.remainingTimeText =
        Label("RemainingTime", RectTransform::Of(bar->gameObject()), "", 0, 0, 720, 56, 36, HudIcons::TEXT, TextAlign::CENTER, true);
    controller->status.maxText = Label("Max", panel.root, "", 0, top - 550, 760, 44, 30, SOFT_TEXT, TextAlign::CENTER);
    auto* watch = MakeBox("WatchButton", panel.root, 0, top - 680, 360, 120);
    AddImage(watch, HudIcons::ACCENT, 40);
    controller->status.adImage = Icon("AdIcon", watch, HudIcons::VIDEO, -110, 0, 70);
    controller->status.adSprite = HudIcons::VIDEO;
    controller->status.premiumSprite = PREMIUM_SPRITE;
    KeyLabel("Label", watch, "rewarded_button", 40, 0, 220, 70, 40, DARK_TEXT, TextAlign::CENTER, true);
    Engine::Ref<UI::BoostInfoUIController> target(controller);
    // This button belongs to no list row, so it calls its controller directly instead of going
    // through BoostCellButton.
    TapButton(watch, [target] {
        if (UI::BoostInfoUIController* info = target.Get()) info->WatchAd();
    });
}

// Over everything but the ad: the claim of a paid watch.
void ClaimPanel(DoubleEarningBoostManager* doubleEarning) {
    auto* canvas = MakeCanvas("DoubleEarningClaimCanvas", CLAIM_SORTING_ORDER);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    auto* panel = MakeStretched("DoubleEarningClaimPanel", canvas);
    AddImage(panel, DIM, 0, true);
    auto* card = MakeBox("Card", panel, 0, 0, 820, 820);
    AddImage(card, CARD, 40, true);
    Icon("Icon", card, BoostIcons::SpriteOf(DOUBLE_EARNING), 0, 230, 240);
    KeyLabel("Title", card, "boost_double_earning", 0, 60, 740, 80, 56, HudIcons::ACCENT, TextAlign::CENTER, true);
    Label("Factor", card, "x2", 0, -30, 400, 90, 76, HudIcons::TEXT, TextAlign::CENTER, true);
    auto* gems = Pill("GemReward", card, 0, -130, 300, 76, HudIcons::PANEL);
    Icon("Gem", gems, HudIcons::GEM, -90, 0, 52);
    doubleEarning->doubleEarningGemAmountText = Label("Amount", gems, "", 30, 0, 180, 60, 40, HudIcons::CYAN, TextAlign::CENTER, true);
    // The reward pill starts hidden, apart from the panel, so the claim can be shown with or
    // without gems.
    gems->gameObject()->SetActive(false);
    Engine::Ref<DoubleEarningBoostManager> target(doubleEarning);
    Button("ClaimButton", card, 0, -290, 420, 120, BUY, "rewarded_ad_claim", [target] {
        if (DoubleEarningBoostManager* manager = target.Get()) manager->ActivateBoost();
    });
    // The animator goes on the same object that is switched as the claim panel, so it covers the
    // backdrop as well as the card.
    doubleEarning->doubleEarningAnim = panel->gameObject()->AddComponent<Engine::Animator>();
    doubleEarning->doubleEarningClaimPanel = panel->gameObject();
    // Hidden until the manager, which now holds the panel, shows it. The claim button then calls
    // ActivateBoost on that manager.
    panel->gameObject()->SetActive(false);
}

// On the HUD's right edge, under the counters: the double-earning icon, then the running boosts.
void HudStrip() {
    const MainUIController* frame = MainUIController::Instance;
    Engine::GameObject* hud = frame != nullptr ? frame->hudUi.Get() : nullptr;
    // Without a HUD neither the icon nor the strip is built, and no ActiveBoostsPanelController is
    // created here; BoostPanelController tests for that before calling it.
    if (hud == nullptr) return;
    auto* hudRect = RectTransform::Of(hud);
    constexpr float X = 430;
    constexpr float TOP = 960 - 330;
    constexpr float WIDTH = 200;
    constexpr float HEIGHT = 84;

    auto* iconRoot = MakeBox("DoubleEarningIcon", hudRect, X, TOP, WIDTH, HEIGHT);
    // The display component goes on the outer box and the visible pill is a child. The pill can
    // then be hidden while the component that has to show it again stays active.
    auto* display = iconRoot->gameObject()->AddComponent<UI::Display::DoubleEarningBoostIconDisplay>();
    auto* iconContent = Pill("Content", iconRoot, 0, 0, WIDTH, HEIGHT, HudIcons::PANEL);
    Icon("Icon", iconContent, BoostIcons::SpriteOf(DOUBLE_EARNING), -62, 0, 64);
    display->timeText = Label("Time", iconContent, "", 30, 0, 120, 56, 36, HudIcons::ACCENT, TextAlign::CENTER, true);
    display->content = iconContent->gameObject();
    iconContent->gameObject()->SetActive(false);
    // A pill takes no taps of its own; its rim does here.
    iconContent->gameObject()->GetComponent<Engine::Image>()->raycastTarget = true;
    auto* iconTap = iconContent->gameObject()->AddComponent<Engine::Button>();
    iconTap->transition = Engine::Selectable::Transition::NONE;
    iconTap->onClick.AddListener([] { ManagerCalls::OpenScene("boostInfo", 0, true); });

    // The centre is 630 - 84 - 10 - 300 = 236, where 300 is half the strip's height. Its top edge
    // is thus at 536, below the icon's lower edge at 588.
    auto* strip = MakeBox("ActiveBoosts", hudRect, X, TOP - HEIGHT - 10 - 300, WIDTH, 600);
    auto* layout = strip->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->spacing = 10;
    // The pills keep their own width instead of being stretched to the strip's.
    layout->childControlCrossSize = false;
    auto* controller = Engine::GameObject::Create("ActiveBoostsPanelController")->AddComponent<ActiveBoostsPanelController>();
    controller->parent = strip;

    auto* templates = MakeBox("ActiveBoostTemplates", hudRect, 0, 0, WIDTH, HEIGHT);
    // The holder is inactive, not the cell in it. The cell's own active flag stays on, so a copy
    // placed under the strip is visible without being switched on.
    templates->gameObject()->SetActive(false);
    auto* cell = Pill("ActiveBoost", templates, 0, 0, WIDTH, HEIGHT, HudIcons::PANEL);
    auto* view = cell->gameObject()->AddComponent<ActiveBoostView>();
    view->image = Icon("Icon", cell, "", -62, 0, 64);
    view->text = Label("Time", cell, "", 30, 0, 120, 56, 36, HudIcons::TEXT, TextAlign::CENTER, true);
    cell->gameObject()->GetComponent<Engine::Image>()->raycastTarget = true;
    // Tapping a running boost uses the same button component as the list rows, with the action
    // that leads to the boost's row.
    RowButton(cell, view, BoostCellButton::Action::OPEN_ROW);
    controller->cellView = view;
}

// Registers the sprites and makes sure an icon manager exists. It can run again: registration is
// repeated, but the manager and its list are kept.
void Pictures() {
    BoostIcons::RegisterAll();
    Engine::VectorSprites::Register(PREMIUM_SPRITE, BoostIcons::Crown());
    // An existing manager already has its icons; going on would create a second one.
    if (BoostIconManager::Instance != nullptr) return;
    auto* icons = Engine::GameObject::Create("BoostIconManager")->AddComponent<BoostIconManager>();
    for (const char* name : CATALOGUE_NAMES) icons->boostIcons.push_back({name, BoostIcons::SpriteOf(name)});
}

}  // namespace

void AddBoostsToGameScene() {
    Pictures();
    // The planet's double-earning reminder reads the boosts through its seam.
    StorySeams::Get().boostsReady = [] { return BoostManager::Instance != nullptr && BoostManager::Instance->Initialized; };
    StorySeams::Get().remainingBoostSeconds = [](const std::string& name) {
        const BoostManager* boosts = BoostManager::Instance;
        // Written 0.0 because the lambda's return type is deduced and each return has to give the
        // same type, double.
        if (boosts == nullptr || !boosts->Initialized) return 0.0;
        try {
            return boosts->GetRemainingBoostTime(boosts->GetBoostByName(name)).TotalSeconds();
        } catch (const std::out_of_range&) {
            return 0.0;
        }
    };
    auto* manager = Engine::GameObject::Create("BoostManager")->AddComponent<BoostManager>();
    auto* doubleEarning = Engine::GameObject::Create("DoubleEarningBoostManager")->AddComponent<DoubleEarningBoostManager>();
    // Needs no navigator, as the claim has a canvas of its own. Without a navigator the two panels
    // are left out, while the claim and the HUD strip are still attempted.
    ClaimPanel(doubleEarning);
    if (GameSceneManager* navigator = GameSceneManager::Instance) {
        BoostsPanel(*navigator, manager);
        InfoPanel(*navigator);
    }
    HudStrip();
}

}  // namespace Ondara::Boosts
