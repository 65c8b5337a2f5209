/*
 * Builds the pieces that the notice, the shop's cell and the shop's calendar have in common, and
 * stores references to them in the view or controller that will run them. The strip and its slots
 * are built by separate calls but share one set of column positions, so both must be given parents
 * with the same centre for the text to stand under its day. Texts start empty and day cells are
 * made as inactive templates; content comes later from the views.
 */
#include "LiveOps/Rewards/RewardsViewParts.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Components/PanelLook.h"
#include "Interface/Hud/HudBuild.h"
#include "Interface/Hud/HudIcons.h"
#include "LiveOps/Rewards/DailyRewardsPanelController.h"
#include "LiveOps/Rewards/RewardsIcons.h"

namespace Ondara::Shop::DailyRewards {

namespace {

using namespace Engine::UIFactory;
using namespace HudBuild;
using Engine::Color;
using Engine::RectTransform;
using Engine::TextAlign;

// The distance between neighbouring days. With today at -150 the five columns stand at -338, -150,
// 38, 226 and 414.
constexpr float STEP = 188;
constexpr float FOCUS_X = -150;
constexpr float COLLECTED_X = FOCUS_X - STEP;
constexpr float CELL_WIDTH = 130;
constexpr float CELL_HEIGHT = 150;
constexpr float SLOT_WIDTH = 180;

// A small box without an image, used only as a position that the strip view can refer to.
RectTransform* Anchor(const std::string& name, RectTransform* parent, float x) { return MakeBox(name, parent, x, 0, 10, 10); }

// Makes a hidden day cell for the strip or the calendar. Cell must be a component with
// backgroundImage, dayText, descriptionText and iconImage, which are set here.
template <typename Cell>
Cell* DayTemplate(const std::string& name, RectTransform* parent, float width, float height, bool showDay) {
    auto* rect = MakeBox(name, parent, 0, 0, width, height);
    auto* background = AddImage(rect, Color::white(), 20);
    auto* cell = rect->gameObject()->AddComponent<Cell>();
    cell->backgroundImage = background;
    // The calendar's day number sits in the top left corner, clear of the icon.
    cell->dayText = Label("Day", rect, "", -width / 2 + 24, height / 2 - 18, 40, 28, 22, HudIcons::TEXT, TextAlign::CENTER, true);
    // The label is made even where the day is not shown, so the cell's reference is set in both
    // uses.
    cell->dayText.Get()->gameObject()->SetActive(showDay);
    cell->descriptionText = Label("Description", rect, "", 0, 0, width, 40, 20, HudIcons::TEXT, TextAlign::CENTER);
    cell->descriptionText.Get()->gameObject()->SetActive(false);
    AddImage(MakeBox("Rim", rect, 0, -height / 2 + 8, width - 30, 6), Color::FromBytes(255, 255, 255, 70), 3, false);
    // Taken from the shorter side so that the icon fits: 130 by 150 in the strip gives 78, and a
    // calendar cell of 140 by 140 gives about 78 as well. With a day number the icon is a little
    // smaller in proportion and shifted right and down.
    const float iconSize = std::min(width, height) * (showDay ? 0.56f : 0.6f);
    cell->iconImage = Icon("Icon", rect, "", showDay ? 10 : 0, showDay ? -6 : 0, iconSize);
    // The template itself must not appear on screen, so a copy made from it has to be switched on
    // if it starts out inactive too.
    rect->gameObject()->SetActive(false);
    return cell;
}

}  // namespace

void BuildStrip(DailyRewardStripView& strip, RectTransform* parent, float y, float width) {
    auto* row = MakeBox("Strip", parent, 0, y, width, STRIP_HEIGHT);
    AddImage(row, Color::FromBytes(10, 14, 34, 180), 30);
    // Clips the children to the row, so a day cell reaching past its ends is cut off there.
    row->gameObject()->AddComponent<Engine::Mask>();
    strip.collectedDaily = Anchor("CollectedDaily", row, COLLECTED_X)->transform();
    strip.focusDaily = Anchor("FocusDaily", row, FOCUS_X)->transform();
    strip.day2Transform = Anchor("Day2", row, FOCUS_X + STEP)->transform();
    // 32 units above the row's lower edge, at -118, which is below the day cells, whose lower edge
    // is at -75 when centred.
    const float barY = -STRIP_HEIGHT / 2 + 32;
    auto* bar = MakeBox("Progress", row, COLLECTED_X - 40, barY, DailyRewardStripView::PROGRESS_REACHING_TODAY, 10);
    // With the pivot on the left edge, a change of width moves only the right end. The position is
    // set again afterwards because it now refers to that edge, which belongs at -338 - 40 = -378.
    bar->SetPivot({0, 0.5f});
    bar->SetAnchoredPosition({COLLECTED_X - 40, barY});
    AddImage(bar, HudIcons::GOLD, 5, false);
    strip.progressBar = bar;
    strip.currentDaysDotImage = Icon("CurrentDaysDot", row, RewardsIcons::DOT, FOCUS_X, barY, 34);
    strip.currentDaysNotCollectedSprite = RewardsIcons::DOT;
    strip.currentDaysCollectedSprite = RewardsIcons::DOT_DONE;
    strip.tutorialGemChestIcon = Icon("GemChest", row, RewardsIcons::GIFT, COLLECTED_X, 0, 110)->gameObject();
    strip.cellParent = MakeStretched("Cells", row);
    // The template is a child of the row and not of the Cells box, so it stays apart from what is
    // put under cellParent.
    strip.dailyRewardCellTemplate = DayTemplate<DailyRewardShopCellView>("DayTemplate", row, CELL_WIDTH, CELL_HEIGHT, false);
}

// Makes the five text pairs on the parent, outside the strip's mask, so they are not clipped with
// it.
void BuildSlots(DailyRewardStripView& strip, RectTransform* parent, float y) {
    // The order is the order of the columns from left to right: index 1 is the current day, at the
    // focus position, and gets the gold text below.
    DailyRewardStripView::Slot* slots[] = {&strip.collectedDay, &strip.currentDay, &strip.day2, &strip.day3, &strip.day4};
    for (int i = 0; i < 5; ++i) {
        // Slot 0 is at -338 and slot 4 at -338 + 4 * 188 = 414. The labels are 180 wide, which
        // leaves 8 units between neighbours.
        const float x = COLLECTED_X + STEP * static_cast<float>(i);
        const std::string name = "Slot" + std::to_string(i);
        slots[i]->dayText = Label(name + "Day", parent, "", x, y, SLOT_WIDTH, 44, 30, i == 1 ? HudIcons::GOLD : HudIcons::TEXT,
                                  TextAlign::CENTER, true);
        slots[i]->descriptionText = Label(name + "Description", parent, "", x, y - 62, SLOT_WIDTH - 10, 76, 24,
                                          PanelLook::SOFT_TEXT, TextAlign::CENTER);
        slots[i]->descriptionText.Get()->resizeTextForBestFit = true;
    }
}

// Takes 80 units from the top for the month and day line and its gap, and divides the rest into
// five rows. The top must lie far enough above the bottom for the rows to be higher than the 10
// units cut from each cell.
void BuildCalendar(RectTransform* parent, float top, float bottom) {
    auto* calendar = parent->gameObject()->AddComponent<Controller::DailyRewardsPanelController>();
    const MonthAndDayLabels numbers = BuildMonthAndDay(parent, top - 30);
    auto* extended = numbers.line->gameObject()->AddComponent<Panels::Shop::View::ExtendedDailyRewardView>();
    extended->monthText = numbers.month;
    extended->dayText = numbers.day;
    calendar->extendedDailyRewardView = extended;
    const float gridTop = top - 80;
    // Rows shrink to fit but grow no further than 150: with 600 units left each row gets 120,
    // while with 900 each gets 150 and the lowest 150 stay empty.
    const float rowStep = std::min(150.0f, (gridTop - bottom) / 5);
    // The controller's column count keeps its default of 6, which the grid's width of 150 * 6
    // relies on; change them together.
    calendar->cellStep = {150, rowStep};
    // Centred two and a half rows below gridTop, so that the upper edge of the five-row box lies
    // exactly on it.
    calendar->cellParent = MakeBox("Calendar", parent, 0, gridTop - rowStep * 2.5f, 150 * 6, rowStep * 5);
    // Each cell is 10 units smaller than its step both ways, which gives the gaps between days.
    calendar->dailyRewardCellTemplate = DayTemplate<View::DailyRewardCell>("CalendarDayTemplate", parent, 140, rowStep - 10, true);
}

// Each caption is right-aligned and each number left-aligned, so they meet with 10 units between
// their boxes: the month's caption ends at -160 and its number begins at -150, the day's at 180
// and 190. The numbers start empty for the caller's view to fill, and the line is returned so that
// a component can be put on it.
MonthAndDayLabels BuildMonthAndDay(RectTransform* parent, float y) {
    auto* line = MakeBox("MonthAndDay", parent, 0, y, 700, 60);
    KeyLabel("MonthLabel", line, "month", -250, 0, 180, 56, 34, PanelLook::SOFT_TEXT, TextAlign::RIGHT);
    MonthAndDayLabels labels;
    labels.line = line;
    labels.month = Label("Month", line, "", -110, 0, 80, 56, 40, HudIcons::GOLD, TextAlign::LEFT, true);
    KeyLabel("DayLabel", line, "day", 90, 0, 180, 56, 34, PanelLook::SOFT_TEXT, TextAlign::RIGHT);
    labels.day = Label("Day", line, "", 230, 0, 80, 56, 40, HudIcons::GOLD, TextAlign::LEFT, true);
    return labels;
}

}  // namespace Ondara::Shop::DailyRewards
