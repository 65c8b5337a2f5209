/*
 * Answers, for a reward type, which icon and card colour to show, from one list for the calendar's
 * cells and a separate one for the shop look. The four getters share one search and differ only in
 * the list and the field they read. They change nothing, so the lists have to be filled before the
 * first cell asks for its look.
 */
#include "LiveOps/Rewards/DailyRewardsStyleManager.h"

namespace Ondara::Shop::DailyRewards {

namespace {

// Of two entries with the same type the earlier wins. The pointer leads into the vector itself, so
// use it before the list changes.
const DailyRewardTypeStyle* Find(const std::vector<DailyRewardTypeStyle>& styles, Enum::DailyRewardType type) {
    for (const DailyRewardTypeStyle& style : styles) {
        if (style.dailyRewardType == type) return &style;
    }
    return nullptr;
}

}  // namespace

std::string DailyRewardsStyleManager::GetDailyRewardIcon(Enum::DailyRewardType type) const {
    const DailyRewardTypeStyle* style = Find(typeStyles, type);
    return style != nullptr ? style->icon : std::string();
}

Engine::Color DailyRewardsStyleManager::GetDailyRewardBackground(Enum::DailyRewardType type) const {
    const DailyRewardTypeStyle* style = Find(typeStyles, type);
    return style != nullptr ? style->background : Engine::Color::clear();
}

std::string DailyRewardsStyleManager::GetDailyRewardShopIcon(Enum::DailyRewardType type) const {
    const DailyRewardTypeStyle* style = Find(typeShopStyles, type);
    return style != nullptr ? style->icon : std::string();
}

Engine::Color DailyRewardsStyleManager::GetDailyRewardShopBackground(Enum::DailyRewardType type) const {
    const DailyRewardTypeStyle* style = Find(typeShopStyles, type);
    return style != nullptr ? style->background : Engine::Color::clear();
}

}  // namespace Ondara::Shop::DailyRewards
