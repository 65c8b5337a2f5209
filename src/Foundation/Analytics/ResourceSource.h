#pragma once

#include <string>

namespace Ondara::Analytics {

// Where a reported change of money or gems came from or went to: the kind of
// source or sink and which item of it.
struct ResourceSource {
    ResourceSource(std::string source, std::string itemId) : Source(std::move(source)), ItemId(std::move(itemId)) {}

    std::string Source;
    std::string ItemId;

    // The kinds in use. Item ids: the product's object name, the shop item's
    // name, the boost's name (or "<hours>_hours_worth_instant_coin",
    // "<factor>_multiply_colony_value"), "5" or "15", the day collected, the
    // collector's level, the task id, the colony line, the vehicle model's level,
    // the research's new level, the solar-panel level before the purchase, the
    // fast-forward state; the other kinds repeat their own name as item id.
    static constexpr const char* IAP = "iap";
    static constexpr const char* SHOP_PURCHASE = "shop_purchase";
    static constexpr const char* BOOST = "boost";
    static constexpr const char* DOUBLE_EARNING_GEM_REWARD = "double_earning_gem_reward";
    static constexpr const char* DAILY_REWARD = "daily_reward";
    static constexpr const char* DAILY_PREMIUM_GEM_REWARD = "daily_premium_gem_reward";
    static constexpr const char* SNOWMAN = "snowman";
    static constexpr const char* GEM_VAULT = "gem_vault";
    static constexpr const char* ACHIEVEMENT = "achievement";
    static constexpr const char* COLONY = "colony";
    static constexpr const char* SHIPPING = "shipping";
    static constexpr const char* REWARDED_AD = "rewarded_ad";
    static constexpr const char* RESEARCH = "research";
    static constexpr const char* SOLAR_PANELS = "solar_panels";
    static constexpr const char* WELCOME_BACK = "welcome_back";
    static constexpr const char* FASTFORWARD = "fastforward";
    static constexpr const char* PRESTIGE_GEM_REWARD = "prestige_gem_reward";
    static constexpr const char* FIRST_TIME_GEM_REWARD = "first_time_gem_reward";
    static constexpr const char* GEM_CARRYING_ASTRONAUT = "gem_carrying_astronaut";
    static constexpr const char* METEOR_EXPLOSION_BY_CLICK = "meteor_explosion_by_click";
    static constexpr const char* METEOR_EXPLOSION_BY_TURRET = "meteor_explosion_by_turret";
    static constexpr const char* WELCOME_BACK_3X = "welcome_back_3x";
};

}  // namespace Ondara::Analytics
