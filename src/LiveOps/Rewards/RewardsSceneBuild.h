#pragma once

namespace Engine {
class Transform;
}

namespace Ondara::Shop::DailyRewards {

// Adds the daily rewards to the game scene being built: the calendar's
// manager and styles, and the daily-reward notice ("dailyrewardinfo", opened
// by the rail's badge) with its strip and the month's calendar.
void AddDailyRewardsToGameScene(Engine::Transform* root);

}  // namespace Ondara::Shop::DailyRewards
