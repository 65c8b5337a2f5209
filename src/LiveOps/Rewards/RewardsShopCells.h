#pragma once

namespace Ondara::Shop::DailyRewards {

// Gives the shop the daily sections' cell templates (the month's strip, the
// daily discounts) and fills its calendar panel with the month's days.
void AddDailyShopCells();

}  // namespace Ondara::Shop::DailyRewards
