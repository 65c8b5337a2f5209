#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIText.h"
#include "LiveOps/Rewards/DailyRewardStripView.h"

namespace Ondara::Shop::DailyRewards {

// The parts the daily-reward notice and the shop's daily-reward cell share,
// in the HUD's 1080-wide units.
inline constexpr float STRIP_HEIGHT = 300;

// The strip's masked row with its slots' positions, progress bar, day dot,
// the gem chest of a month's first day and the day-cell template.
void BuildStrip(DailyRewardStripView& strip, Engine::RectTransform* parent, float y, float width);
// The day labels and descriptions under the day before, today and the three days after.
void BuildSlots(DailyRewardStripView& strip, Engine::RectTransform* parent, float y);

// The calendar panel on the parent: the month and day numbers over the
// page's 30 days, six to a row, between top and bottom.
void BuildCalendar(Engine::RectTransform* parent, float top, float bottom);

struct MonthAndDayLabels {
    Engine::RectTransform* line = nullptr;
    Engine::UIText* month = nullptr;
    Engine::UIText* day = nullptr;
};
// "Month n   Day n" on one line.
MonthAndDayLabels BuildMonthAndDay(Engine::RectTransform* parent, float y);

}  // namespace Ondara::Shop::DailyRewards
