/*
 * Provides the shop with two functions that build its daily cells: the reward strip with its
 * collect and calendar buttons, and the row of discounted items with a countdown.
 * AddDailyShopCells only stores the functions in the shop's slots, and a cell comes into being
 * when one of them is called with a parent. Each function makes the common cell first, then adds
 * its own parts below the header and stores references to them in the view, which is returned.
 */
#include "LiveOps/Rewards/RewardsShopCells.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Rewards/DailyDiscountsItemCellView.h"
#include "LiveOps/Rewards/DailyRewardItemCellView.h"
#include "LiveOps/Rewards/RewardsViewParts.h"
#include "LiveOps/Shop/ShopCellButton.h"
#include "LiveOps/Shop/ShopCellTemplates.h"
#include "LiveOps/Shop/ShopPanelController.h"
#include "LiveOps/Shop/ShopSeams.h"

namespace Ondara::Shop::DailyRewards {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;
using Panels::Shop::View::DailyDiscountsItemCellView;
using Panels::Shop::View::DailyRewardItemCellView;

constexpr float REWARD_CELL_HEIGHT = 760;
constexpr float DISCOUNT_CELL_HEIGHT = 580;
constexpr float BOX_HEIGHT = 380;  // the shop's square item box
constexpr float BOX_WIDTH = 300;
const Color CELL = Color::FromBytes(22, 30, 64, 240);

// Here the strip view is a separate component on a child object, unlike in the notice, and the
// cell's view points to it.
ShopItemCellView* DailyRewardTemplate(RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<DailyRewardItemCellView>("DailyRewardCell", parent, REWARD_CELL_HEIGHT, CELL, "dailyreward_header", root);
    // The first y below the header, measured from the cell's middle; everything underneath is
    // placed relative to it.
    const float top = REWARD_CELL_HEIGHT / 2 - SHOP_CELL_HEADER_HEIGHT;
    // As large as the cell and centred on it, so the same coordinates hold inside this box as in
    // the root.
    auto* stripObject = MakeBox("DailyRewardStrip", root, 0, 0, SHOP_CELL_WIDTH, REWARD_CELL_HEIGHT);
    auto* strip = stripObject->gameObject()->AddComponent<DailyRewardStripView>();
    view->strip = strip;
    const MonthAndDayLabels numbers = BuildMonthAndDay(stripObject, top - 45);
    view->monthText = numbers.month;
    view->dayText = numbers.day;
    BuildStrip(*strip, stripObject, top - 100 - STRIP_HEIGHT / 2, SHOP_CELL_WIDTH - 40);
    // The strip ends at top - 400. The slots' descriptions reach down to top - 540, exactly where
    // the two buttons begin, so moving the slots lower would make them overlap.
    BuildSlots(*strip, stripObject, top - 440);
    auto* collect = MakeBox("CollectButton", stripObject, -170, top - 600, 380, 120);
    auto* face = AddImage(collect, HudIcons::ACCENT, 60);
    KeyLabel("Label", collect, "dailyreward_button", 0, 0, 340, 90, 46, PanelLook::DARK_TEXT, TextAlign::CENTER, true);
    ShopCellButton* collectButton = BindButton(collect, view, [](Engine::Behaviour& cell) {
        // The cast holds because the view bound to this button is the DailyRewardItemCellView made
        // above; binding another kind of view here would break it.
        static_cast<DailyRewardItemCellView&>(cell).CollectDailyReward();
    });
    collectButton->targetGraphic = face;
    // The strip gets the button too, since the collect control belongs to its fields, while the
    // tap itself goes to the cell.
    strip->collectButton = collectButton;
    auto* calendar = MakeBox("CalendarButton", stripObject, 230, top - 600, 340, 120);
    AddImage(calendar, PanelLook::DISK, 60);
    KeyLabel("Label", calendar, "dailyreward_calendar", 0, 0, 300, 90, 40, HudIcons::TEXT, TextAlign::CENTER, true);
    BindButton(calendar, view, [](Engine::Behaviour&) {
        // Looks the shop up at the moment of the tap, so no pointer to it is kept and the tap does
        // nothing without one.
        if (ShopPanelController* shop = ShopPanelController::Instance) shop->OpenDailyRewards();
    });
    return view;
}

ShopItemCellView* DailyDiscountTemplate(RectTransform* parent) {
    RectTransform* root = nullptr;
    auto* view = MakeCell<DailyDiscountsItemCellView>("DailyDiscountsCell", parent, DISCOUNT_CELL_HEIGHT, CELL, "dailydiscounts_header", root);
    const float top = DISCOUNT_CELL_HEIGHT / 2 - SHOP_CELL_HEADER_HEIGHT;
    // Sits in the middle of the header's height, with its right edge 50 units inside the cell's:
    // 170 from the edge to its centre, less half of its 240 width.
    auto* pill = Pill("Countdown", root, SHOP_CELL_WIDTH / 2 - 170, DISCOUNT_CELL_HEIGHT / 2 - SHOP_CELL_HEADER_HEIGHT / 2, 240, 60,
                      Color::FromBytes(230, 60, 80));
    view->remainingTimeText = Label("Time", pill, "", 0, 0, 220, 48, 32, HudIcons::TEXT, TextAlign::CENTER, true);
    // Centred in the space the header leaves free, at the full height of an item box.
    auto* items = MakeBox("Items", root, 0, top - (DISCOUNT_CELL_HEIGHT - SHOP_CELL_HEADER_HEIGHT) / 2, SHOP_CELL_WIDTH - 40, BOX_HEIGHT);
    auto* layout = items->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->axis = Engine::LayoutGroup::Axis::HORIZONTAL;
    layout->spacing = 14;
    // Centres exactly three boxes: they take 3 * 300 + 2 * 14 = 928 units, and half of what
    // remains of the row's width goes to the left. Another number of boxes or another spacing
    // needs a new sum.
    layout->padding.left = (SHOP_CELL_WIDTH - 40 - 3 * BOX_WIDTH - 2 * layout->spacing) / 2;
    layout->childControlCrossSize = false;
    view->itemsParentObject = items;
    return view;
}

}  // namespace

void AddDailyShopCells() {
    // The slots are held by reference, so the assignments reach the shop's own copy; calling this
    // again just stores the same functions.
    ShopSeamSlots& slots = ShopSeams::Get();
    slots.dailyRewardTemplate = DailyRewardTemplate;
    slots.dailyDiscountTemplate = DailyDiscountTemplate;
}

}  // namespace Ondara::Shop::DailyRewards
