/*
 * Supplies the table of configuration values that hold until a fetch replaces them.
 * CrashlyticsInit uses it twice: Awake installs all of it in the service, and DefaultInstead
 * searches it by key when a remote number is unusable. Short values stand in the table itself,
 * while the event dates and the two embedded documents are text constants copied into strings. In
 * the dates, each discount window lies within its event's window; Valentine, for example, runs
 * from 9 to 28 February with its discount from 11 to 15 February.
 */
#include <string>

#include "Foundation/Config/CrashlyticsInit.h"

namespace Ondara {

namespace {

#include "Foundation/Config/Embedded_boosts.inc"
#include "Foundation/Config/Embedded_tasks.inc"

// The seasonal events' windows, midnight UTC: event start and end, discount start and end.
constexpr const char* SPECIAL_EVENT_DATES =
    "{\"Halloween\":{\"EventStartDate\":\"2020-10-21T00:00:00Z\",\"EventEndDate\":\"2020-11-03T00:00:00Z\","
    "\"DiscountStartDate\":\"2020-10-21T00:00:00Z\",\"DiscountEndDate\":\"2020-10-29T00:00:00Z\"},"
    "\"Christmas\":{\"EventStartDate\":\"2020-12-14T00:00:00Z\",\"EventEndDate\":\"2021-01-08T00:00:00Z\","
    "\"DiscountStartDate\":\"2020-12-14T00:00:00Z\",\"DiscountEndDate\":\"2020-12-23T00:00:00Z\"},"
    "\"Valentine\":{\"EventStartDate\":\"2021-02-09T00:00:00Z\",\"EventEndDate\":\"2021-02-28T00:00:00Z\","
    "\"DiscountStartDate\":\"2021-02-11T00:00:00Z\",\"DiscountEndDate\":\"2021-02-15T00:00:00Z\"},"
    "\"Easter\":{\"EventStartDate\":\"2021-03-27T00:00:00Z\",\"EventEndDate\":\"2021-04-12T00:00:00Z\","
    "\"DiscountStartDate\":\"2021-03-27T00:00:00Z\",\"DiscountEndDate\":\"2021-04-12T00:00:00Z\"},"
    "\"StarterPacks\":{\"EventStartDate\":\"2020-12-14T00:00:00Z\",\"EventEndDate\":\"2021-01-08T00:00:00Z\","
    "\"DiscountStartDate\":\"2020-12-14T00:00:00Z\",\"DiscountEndDate\":\"2020-12-23T00:00:00Z\"}}";

// Drops the terminating NUL that sizeof counts in a char array, so it does not become part of the
// text. The argument has to be the array itself: for a pointer, sizeof would give the pointer's
// size and cut the document short.
std::string Document(const char* bytes, std::size_t sizeWithNul) { return std::string(bytes, sizeWithNul - 1); }

}  // namespace

// The type of each value matters: DefaultInstead accepts only a long or a double, so a key read as
// a number needs an L suffix or a decimal point here, and a bool or string default makes it throw.
// The eight wheel chances add up to 100 (20 + 15 + 7 + 20 + 5 + 3 + 10 + 20), so changing one
// alone changes that total.
const CrashlyticsInit::Defaults& CrashlyticsInit::CompiledDefaults() {
    // The backend addresses are empty: a game nobody points at a backend plays offline.
    static const Defaults defaults = {
        {"digging_rate", 0.055},
        {"send_purchase_event_for_subscription", true},
        {"rocket_speed", 2L},
        {"send_turret_notif_x_seconds_after_gem_reward_collect", 15L},
        {"ab_turret_ad_gem125_randomad_double_triple", false},
        {"ab_turret_ad_gem75_randomad_double_triple", false},
        {"url", std::string()},
        {"url_v3", std::string()},
        {"specialEventDates", std::string(SPECIAL_EVENT_DATES)},
        {"turret_cooldown_in_hours", 24L},
        {"reboot_cooldown_in_hours", 24L},
        {"turret_alert_cooldown_in_seconds", 60L},
        {"boost_notif_timer_in_seconds", 30L},
        {"fastforward_notif_timer_in_seconds", 30L},
        {"double_earning_boost_cooldown_in_hours", 8L},
        {"halloween_spider_death_cooldown_in_seconds", 10L},
        {"halloween_spider_suffering_duration_in_seconds", 3L},
        {"halloween_spider_wandering_duration_in_seconds", 2L},
        {"wheel_daily_cooldown_in_hours", 24L},
        {"wheel_daily_extra_spin_cooldown_in_hours", 24L},
        {"wheel_daily_spin_amount", 1L},
        {"wheel_daily_extra_spin_amount", 3L},
        {"wheel_piggy_amount_low", 500L},
        {"wheel_piggy_amount_mid", 1000L},
        {"wheel_piggy_amount_high", 5000L},
        {"wheel_gem_amount_low", 10L},
        {"wheel_gem_amount_mid", 250L},
        {"wheel_gem_amount_high", 1000L},
        {"wheel_spin_amount", 1L},
        {"wheel_piggy_gem_chance_low", 20L},
        {"wheel_piggy_gem_chance_mid", 15L},
        {"wheel_piggy_gem_chance_high", 7L},
        {"wheel_gem_chance_low", 20L},
        {"wheel_gem_chance_mid", 5L},
        {"wheel_gem_chance_high", 3L},
        {"wheel_astro_clicker_chance", 10L},
        {"wheel_extra_spin_chance", 20L},
        {"snowman_mini_game_gem_reward_amount", 100L},
        {"christmas_packs_day0_cooldown_in_hours", 24L},
        {"christmas_packs_day1_cooldown_in_hours", 24L},
        {"christmas_packs_day2_cooldown_in_hours", 24L},
        {"christmas_packs_day3_cooldown_in_hours", 24L},
        {"increase_transition_to_moon", 1L},
        {"increase_transition_to_ambria", 1L},
        {"turret_active_cooldown_in_minutes", 5L},
        {"solar_panel_cooldown_in_seconds", 1800L},
        {"bullet_astronaut_spawn_chance", 3L},
        {"tutorial_boost_cooldown_in_seconds", 1800L},
        {"tasksyaml", Document(TASKS_DOCUMENT, sizeof(TASKS_DOCUMENT))},
        {"boostsyaml", Document(BOOSTS_DOCUMENT, sizeof(BOOSTS_DOCUMENT))},
    };
    // The table is built on the first call and shared by later ones, so the reference stays valid
    // while the program runs.
    return defaults;
}

}  // namespace Ondara
