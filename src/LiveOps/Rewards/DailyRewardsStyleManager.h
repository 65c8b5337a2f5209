#pragma once

#include <string>
#include <vector>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/UI/Color.h"
#include "LiveOps/Rewards/DailyReward.h"

namespace Ondara::Shop::DailyRewards {

// The look of each reward type on the calendar's cells and on the strips'
// cells: a background card's colour and an icon sprite.
struct DailyRewardTypeStyle {
    Enum::DailyRewardType dailyRewardType = Enum::DailyRewardType::GEM;
    Engine::Color background;
    std::string icon;
};

class DailyRewardsStyleManager : public Engine::SceneSingleton<DailyRewardsStyleManager> {
public:
    std::vector<DailyRewardTypeStyle> typeStyles;
    std::vector<DailyRewardTypeStyle> typeShopStyles;
    Engine::Color greyBackground;

    // The first style of the type; no icon (empty) and a clear card without one.
    std::string GetDailyRewardIcon(Enum::DailyRewardType type) const;
    Engine::Color GetDailyRewardBackground(Enum::DailyRewardType type) const;
    std::string GetDailyRewardShopIcon(Enum::DailyRewardType type) const;
    Engine::Color GetDailyRewardShopBackground(Enum::DailyRewardType type) const;
    Engine::Color GetCollectedDailyRewardBackground() const { return greyBackground; }
};

}  // namespace Ondara::Shop::DailyRewards
