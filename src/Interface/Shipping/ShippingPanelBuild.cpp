/*
 * Builds the two shipping pages, the spots with the fleet summary and the models offered for one
 * spot, out of boxes, labels and icons. Each page gets its own list, its own hidden row template
 * and its own ShippingPanelController, both controllers sitting on one shared object outside the
 * pages. The builder only wires the pieces: the controllers later fill the lists, and the fleet is
 * handed the summary's two text objects. A page whose content root is missing is left out, with no
 * controller made for it.
 */
#include "Interface/Shipping/ShippingPanelBuild.h"

#include <string>

#include "Economy/Shipping/ShippingManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/UIFactory.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Interface/Components/PanelCloseButton.h"
#include "Interface/Components/PanelContentRoot.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Shipping/ShippingCellButton.h"
#include "Interface/Shipping/ShippingCellView.h"
#include "Interface/Hud/InfoSheets.h"
#include "Interface/Shipping/ShippingPanelController.h"
#include "Interface/Shipping/VehicleIcons.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using namespace PanelLook;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

constexpr float LIST_WIDTH = PANEL_LIST_WIDTH;
constexpr float CELL_HEIGHT = 190;
// Positions are measured from the parent's centre, so a row's left edge is at -HALF and its right
// edge at HALF.
constexpr float HALF = LIST_WIDTH / 2;

const Color BACK_BUTTON = Color::FromBytes(52, 64, 110);

// Both buttons of a row come through here and point at the same view; the action alone tells a tap
// on one from a tap on the other. The button has no transition of its own, as the view carries the
// colours for the button looks.
ShippingCellButton* CellButton(RectTransform* rect, ShippingCellView* view, ShippingCellButton::Action action) {
    auto* button = rect->gameObject()->AddComponent<ShippingCellButton>();
    button->transition = Engine::Selectable::Transition::NONE;
    button->view = view;
    button->action = action;
    return button;
}

ShippingCellView* BuildCellTemplate(RectTransform* parent, const std::string& name) {
    auto* root = MakeBox(name, parent, 0, 0, LIST_WIDTH, CELL_HEIGHT);
    // The template stays switched off, so it does not show on the page next to the rows the list
    // makes from it.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<ShippingCellView>();
    // The view's colours default to white, so a colour dropped from this block would show up as
    // white. Locked and too dear share one grey, just as an empty spot and an affordable model
    // share BUY.
    view->vehicleNameColor = HudIcons::TEXT;
    view->vehicleDescriptionColor = HudIcons::GREEN;
    view->noVehicleNameColor = HudIcons::DIM_TEXT;
    view->noVehicleDescriptionColor = Color::FromBytes(120, 130, 170);
    view->lockedNameColor = Color::FromBytes(120, 124, 140);
    view->lockedDescriptionColor = Color::FromBytes(100, 104, 120);
    view->noVehicleSprite = VehicleIcons::EMPTY_SPOT;
    view->vehicleUpgradeSprite = HudIcons::ACCENT;
    view->noVehicleButtonSprite = BUY;
    view->lockedButtonSprite = BUY_GREYED;
    view->cantAffordButtonSprite = BUY_GREYED;
    view->canAffordButtonSprite = BUY;

    AddImage(Inset("Card", root, 8, 8), CARD, 28, false);
    // The corner radius of 75 is half of the 150 box, which turns the square into a full circle.
    auto* disk = MakeBox("VehicleDisk", root, -HALF + 100, 0, 150, 150);
    AddImage(disk, DISK, 75, false);
    view->vehicleImage = Icon("VehicleImage", disk, VehicleIcons::EMPTY_SPOT, 0, 14, 128);
    view->vehicleNameText = Label("Name", root, "", -55, 30, 440, 56, 42, HudIcons::TEXT, TextAlign::LEFT, true);
    view->vehicleDescriptionText = Label("Description", root, "", -55, -32, 440, 46, 32, HudIcons::GREEN, TextAlign::LEFT, true);

    const float buttonX = HALF - 150;
    auto* action = MakeBox("VehicleButton", root, buttonX, 0, 250, 110);
    view->vehicleButtonImage = AddImage(action, HudIcons::ACCENT, 34);
    CellButton(action, view, ShippingCellButton::Action::OPEN_BUY_PANEL);
    view->vehicleButtonArrow = Icon("Arrow", action, VehicleIcons::UPGRADE_ARROW, -88, 0, 40)->gameObject();
    view->vehicleButtonText = Label("Text", action, "", 10, 0, 220, 70, 32, DARK_TEXT, TextAlign::CENTER, true);

    // The price button is 12 wider than the action button and its centre lies 6 further left, so
    // both end at the same right edge: HALF - 150 + 125 and HALF - 156 + 131 are both HALF - 25.
    auto* price = MakeBox("VehiclePriceButton", root, buttonX - 6, 0, 262, 110);
    view->vehiclePriceButtonImage = AddImage(price, BUY, 34);
    CellButton(price, view, ShippingCellButton::Action::BUY_VEHICLE);
    // The coin leads the price with a gap; a long price shrinks rather than reach it.
    Icon("Coin", price, HudIcons::COIN, -100, 0, 44);
    // The coin reaches to -78 and this label starts at 26 - 88 = -62, which leaves a gap of 16.
    view->vehiclePriceButtonText = Label("Price", price, "", 26, 0, 176, 60, 38, HudIcons::TEXT, TextAlign::LEFT, true);
    view->vehiclePriceButton = price->gameObject();

    // The tick is centred where the action button is, so a row has room for only one of the tick,
    // the action button and the price button at a time.
    view->vehicleLastLevelCheckImage = Icon("LastLevelCheck", root, VehicleIcons::TICK, buttonX, 0, 96)->gameObject();
    return view;
}

// Takes the list's upper and lower edge and turns them into a centre and a height. On a page 1600
// high the spots list runs from 540 to -776, giving centre -118 and height 1316.
Engine::RecycledList* BuildList(RectTransform* parent, float top, float bottom) {
    return PanelList(parent, (top + bottom) / 2, top - bottom, 6, 20);
}

// The fleet's capacity and size, over the spots.
void BuildFleetSummary(RectTransform* root, float y, ShippingManager* fleet) {
    auto* strip = MakeBox("FleetSummary", root, 0, y, LIST_WIDTH, 130);
    AddImage(strip, Color::FromBytes(28, 38, 78, 240), 30, false);
    Icon("Truck", strip, HudIcons::TRUCK, -HALF + 70, 0, 80);
    KeyLabel("CapacityTitle", strip, "shipping_capacity", -HALF + 310, 28, 360, 40, 28, SOFT_TEXT,
          TextAlign::LEFT);
    auto* capacity = Label("Capacity", strip, "", -HALF + 310, -20, 360, 56, 42, HudIcons::TEXT, TextAlign::LEFT, true);
    KeyLabel("FleetTitle", strip, "shipping_fleet", HALF - 220, 28, 300, 40, 28, SOFT_TEXT,
          TextAlign::RIGHT);
    auto* size = Label("FleetSize", strip, "", HALF - 220, -20, 300, 56, 42, HudIcons::TEXT, TextAlign::RIGHT, true);
    // What each figure means: a badge on the truck, and one beside the vehicles.
    InfoSheets::AddInfoButton(strip, "MaxShippingInfo", -HALF + 94, 40, 40, &MenuButtons::MaxShippingOpen);
    InfoSheets::AddInfoButton(strip, "FleetSizeInfo", HALF - 40, 28, 42, &MenuButtons::FleetSizeOpen);
    // Without a fleet the strip is still built, but its two figures stay empty because nobody is
    // handed their objects.
    if (fleet != nullptr) {
        fleet->MaxShippingRateUIObj = capacity->gameObject();
        fleet->FleetSizeUIObj = size->gameObject();
    }
}

void Title(RectTransform* root, float top, const std::string& key) {
    KeyLabel("Title", root, key, 0, top - 60, 800, 70, 52, HudIcons::TEXT, TextAlign::CENTER, true);
}

}  // namespace

void BuildShippingPanels(GameSceneManager& navigator) {
    // The pictures come first because the row templates below ask for the empty spot, the arrow
    // and the tick by id.
    VehicleIcons::RegisterAll();
    ShippingManager* fleet = ShippingManager::Instance;
    auto* controllers = Engine::GameObject::Create("ShippingPanelControllers");

    // Controllers live outside the pages, so that they start with the fleet, before a page first opens.
    const PanelContent spots = PanelContentRoot(navigator, "shipping", "ShippingContent");
    if (spots.root != nullptr) {
        const float top = spots.height / 2;
        Title(spots.root, top, "shipping_title");
        AddPanelCloseButton(spots);
        // The strip covers top - 115 to top - 245, so it fits between the title and the list that
        // begins at top - 260. Changing its height means moving the list too.
        BuildFleetSummary(spots.root, top - 180, fleet);
        auto* view = controllers->AddComponent<ShippingPanelController>(ShippingPanelType::VIEW);
        // The controller's Start attaches itself to the list once, so the list has to be assigned
        // before Start runs.
        view->list = BuildList(spots.root, top - 260, -spots.height / 2 + 24);
        view->shippingCellView = BuildCellTemplate(spots.root, "ShippingCell");
    }

    const PanelContent models = PanelContentRoot(navigator, "shipping2", "Shipping2Content");
    if (models.root == nullptr) return;
    const float top = models.height / 2;
    Title(models.root, top, "shipping_buytitle");
    AddPanelCloseButton(models);
    auto* back = MakeBox("BackButton", models.root, -models.width / 2 + 110, top - 60, 160, 80);
    AddImage(back, BACK_BUTTON, 40);
    KeyLabel("Label", back, "shipping_back", 0, 0, 140, 60, 32, HudIcons::TEXT, TextAlign::CENTER,
          true);
    TapButton(back, [] { ManagerCalls::OpenScene("shipping", 0, true); });
    auto* buy = controllers->AddComponent<ShippingPanelController>(ShippingPanelType::BUY);
    // With no summary strip here the list starts higher, 30 below the back button's lower edge at
    // top - 100.
    buy->list = BuildList(models.root, top - 130, -models.height / 2 + 24);
    buy->shippingCellView = BuildCellTemplate(models.root, "ShippingBuyCell");
}

}  // namespace Ondara
