/*
 * Builds the column of event badges at the left of the HUD and hands its parts to
 * SpecialEventManager. BuildEventHud registers the pictures, finds the HUD and adds one row each
 * for Halloween, Christmas and the discount badge. The badges start hidden, and the display
 * components and manager fields filled here are the handles for showing them later. Taps go
 * through weakly checked references to the popup, the Christmas display or the Badge component.
 */
#include <functional>

#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Components/EntranceAnimation.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "Interface/Hud/MainUIController.h"
#include "LiveOps/SpecialEvents/Badge.h"
#include "LiveOps/SpecialEvents/EventPictures.h"
#include "LiveOps/SpecialEvents/EventSceneParts.h"
#include "LiveOps/SpecialEvents/HalloweenBadgeDisplay.h"
#include "LiveOps/SpecialEvents/HalloweenDisplay.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"

namespace Ondara::SpecialEvents {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// In the HUD's units: the column hangs from the screen's left edge under the
// task strip, clear of the rocket's button.
constexpr float COLUMN_LEFT = -530;
// MakeBox is given centre positions, so the column and the discount badges add half a width to a
// left edge to find their x.
constexpr float COLUMN_WIDTH = 420;
constexpr float COLUMN_TOP = 130;
constexpr float COLUMN_HEIGHT = 640;
constexpr float ROW_HEIGHT = 120;
constexpr float BADGE_ROW_HEIGHT = 230;
constexpr float BIG_BADGE = 220;
constexpr float SMALL_BADGE = 150;

const Color FESTIVE = Color::FromBytes(170, 30, 45, 235);

// A badge's backing takes the taps.
void Tappable(RectTransform* badge, std::function<void()> click) {
    // The badge must already carry an Image, as those made by Pill are expected to; it is used
    // here without a null check.
    badge->gameObject()->GetComponent<Engine::Image>()->raycastTarget = true;
    TapButton(badge, std::move(click))->transition = Engine::Selectable::Transition::NONE;
}

// The Halloween badge with its countdown, opening the Halloween packs.
void HalloweenRow(SpecialEventManager& manager, RectTransform* column) {
    // The row starts at its hidden padding, so the badge begins outside the column.
    Engine::LayoutGroup* group = BadgeRow("HalloweenBadge", column, ROW_HEIGHT, SpecialEventManager::HALLOWEEN_HIDDEN_PADDING);
    // The width is the hidden padding negated. Laid out from that padding, the badge ends exactly
    // at the row's left edge, so the two values must stay tied together.
    auto* badge = Pill("Badge", RectTransform::Of(group->gameObject()), 0, 0, -SpecialEventManager::HALLOWEEN_HIDDEN_PADDING, ROW_HEIGHT - 10,
                       Color::FromBytes(70, 34, 100, 235));
    Icon("Pumpkin", badge, EventPictures::SmallBadge("Halloween"), -78, 0, 86);
    auto* display = badge->gameObject()->AddComponent<HalloweenBadgeDisplay>();
    display->badgeEndDateCounter = Label("Countdown", badge, "", 40, 0, 160, 70, 32, HudIcons::GOLD, TextAlign::CENTER, true);
    // The tap handler outlives this function, so it keeps a Ref and looks the manager and its
    // popup up at each tap; if either is gone the tap does nothing.
    Engine::Ref<SpecialEventManager> target(&manager);
    Tappable(badge, [target] {
        SpecialEventManager* events = target.Get();
        if (HalloweenDisplay* popup = events != nullptr ? events->halloweenDisplay.Get() : nullptr) popup->OpenHalloweenPanel();
    });
    badge->gameObject()->SetActive(false);
    // BadgeRow leaves the group disabled, so the layout is asked for explicitly once the badge is
    // in place.
    group->Rebuild();
    // Out of its season the row takes no room in the column.
    group->gameObject()->SetActive(false);
    manager.halloweenBadgeDisplay = display;
}

// The display sits on the row itself, not on a badge as in the Halloween row, because it drives
// two badges that are switched on and off separately. The row object is left active here while
// both badges start inactive.
void ChristmasRow(SpecialEventManager& manager, RectTransform* column) {
    Engine::LayoutGroup* group = BadgeRow("ChristmasBadge", column, ROW_HEIGHT, SpecialEventManager::CHRISTMAS_HIDDEN_PADDING);
    auto* display = group->gameObject()->AddComponent<ChristmasBadgeDisplay>();
    auto* row = RectTransform::Of(group->gameObject());

    Engine::Ref<ChristmasBadgeDisplay> target(display);
    // Both badges share this handler, so the notice and the timer open the same popup.
    const auto open = [target] {
        if (ChristmasBadgeDisplay* shown = target.Get()) shown->OpenChristmasPack();
    };
    // The width is twice the shown x: 2 * 198.5 = 397, so with its centre at 198.5 the notice
    // starts right at the column's left edge. The timer badge follows the same rule with 2 * 128 =
    // 256.
    auto* notify = Pill("ChristmasNotifyBadge", row, 0, 0, 2 * ChristmasBadgeDisplay::NOTIFY_SHOWN_X, ROW_HEIGHT - 10, FESTIVE);
    display->christmasNotifyBadgeImage = Icon("Gift", notify, EventPictures::GIFT, -140, 6, 90);
    display->christmasNotifyBadgeOffText = Label("Off", notify, "", -140, -34, 110, 44, 20, HudIcons::GOLD, TextAlign::CENTER, true);
    // Rich text lets the discount text carry markup, for example to mix sizes in one label.
    display->christmasNotifyBadgeOffText->richText = true;
    KeyLabel("Text", notify, "localnotif_xmas1", 50, 0, 270, 96, 30, HudIcons::TEXT, TextAlign::CENTER, true);
    Tappable(notify, open);
    notify->gameObject()->SetActive(false);

    auto* timer = Pill("ChristmasTimerBadge", row, 0, 0, 2 * ChristmasBadgeDisplay::TIMER_SHOWN_X, ROW_HEIGHT - 10, FESTIVE);
    Icon("Gift", timer, EventPictures::GIFT, -80, 6, 86);
    display->christmasBadgeOffText = Label("Off", timer, "", -80, -34, 100, 44, 20, HudIcons::GOLD, TextAlign::CENTER, true);
    display->christmasBadgeOffText->richText = true;
    display->badgeEndDateCounter = Label("Countdown", timer, "", 40, 0, 160, 70, 34, HudIcons::GOLD, TextAlign::CENTER, true);
    Tappable(timer, open);
    timer->gameObject()->SetActive(false);

    // The display gets the badge objects themselves, since it has to activate and move them,
    // besides the texts set above.
    display->christmasNotifyBadge = notify->gameObject();
    display->christmasTimerBadge = timer->gameObject();
    group->Rebuild();
    manager.christmasBadgeDisplay = display;
}

// Both sizes line up on the row's left edge at -210: the centre is -210 + 110 = -100 for the big
// badge and -210 + 75 = -135 for the small one. The image gets no picture here and stays inactive.
Engine::Image* BadgeImage(const std::string& name, RectTransform* row, float size, Badge& badge) {
    auto* rect = MakeBox(name, row, -COLUMN_WIDTH / 2 + size / 2, 0, size, size);
    Engine::Image* image = AddImage(rect, Color::white(), 0, true);
    rect->gameObject()->AddComponent<EntranceAnimation>();
    Engine::Ref<Badge> target(&badge);
    TapButton(rect, [target] {
        if (Badge* tapped = target.Get()) tapped->OnBadgeClick();
    })->transition = Engine::Selectable::Transition::NONE;
    rect->gameObject()->SetActive(false);
    return image;
}

void DiscountBadgeRow(SpecialEventManager& manager, RectTransform* column) {
    auto* row = MakeBox("DiscountBadge", column, 0, 0, COLUMN_WIDTH, BADGE_ROW_HEIGHT);
    // The component sits on the row, which stays active, so it does not go inactive along with the
    // images it shows.
    auto* badge = row->gameObject()->AddComponent<Badge>();
    badge->bigBadgeObject = BadgeImage("BigBadge", row, BIG_BADGE, *badge);
    badge->smallBadgeObject = BadgeImage("SmallBadge", row, SMALL_BADGE, *badge);
    manager.badge = badge;
}

}  // namespace

// Makes a row whose children start at hiddenPadding from its left edge. Changing padding.left is
// what moves the badge in or out, and the children keep their own height because the group does
// not control the cross size.
Engine::LayoutGroup* BadgeRow(const std::string& name, RectTransform* column, float height, float hiddenPadding) {
    auto* row = MakeBox(name, column, 0, 0, COLUMN_WIDTH, height);
    auto* group = row->gameObject()->AddComponent<Engine::LayoutGroup>();
    group->childControlCrossSize = false;
    group->crossAlignStart = true;
    group->padding.left = hiddenPadding;
    // The group is left disabled; the rows that use it call Rebuild themselves after adding their
    // badges.
    group->SetEnabled(false);
    return group;
}

// The pictures are registered first because the rows below look them up, and this happens even
// when there is no HUD. Without a HUD the function stops there and leaves the manager's badge
// fields untouched.
void BuildEventHud(SpecialEventManager& manager) {
    EventPictures::RegisterAll();
    const MainUIController* frame = MainUIController::Instance;
    Engine::GameObject* hud = frame != nullptr ? frame->hudUi.Get() : nullptr;
    if (hud == nullptr) return;
    // Turns the left and top edges into a centre: x = -530 + 210 = -320 and y = 130 - 320 = -190.
    auto* column = MakeBox("EventBadgeColumn", RectTransform::Of(hud), COLUMN_LEFT + COLUMN_WIDTH / 2, COLUMN_TOP - COLUMN_HEIGHT / 2,
                           COLUMN_WIDTH, COLUMN_HEIGHT);
    auto* layout = column->gameObject()->AddComponent<Engine::LayoutGroup>();
    layout->spacing = 16;
    manager.UILeftVerticalLayoutGroup = layout;
    // The rows become children of the column in this order, which is the order the layout group
    // sees them in.
    HalloweenRow(manager, column);
    ChristmasRow(manager, column);
    DiscountBadgeRow(manager, column);
}

}  // namespace Ondara::SpecialEvents
