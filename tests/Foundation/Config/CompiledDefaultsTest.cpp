/*
 * Pins the table of remote config defaults built into the program: its keys, their order, the type
 * held for each and the values. The plain entries are compared one by one with a written-out list.
 * The event dates are a JSON text, so they are parsed and checked separately, down to the order of
 * their members. A change to a default therefore has to be made in this list as well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Engine/Platform/Resources.h"
#include "Foundation/Config/CrashlyticsInit.h"

namespace Testing {
namespace {

using Default = Services::RemoteConfigDefault;
using Ondara::CrashlyticsInit;

TEST(CompiledDefaultsTest, AllFiftyKeysInTheirOrderWithTheirTypesAndValues) {
    // The form of a literal picks the type that is compared: 0.055 is a double, 2L an integer,
    // true a bool. Writing 2.0 for rocket_speed would fail the type check although the number is
    // equal.
    const std::vector<std::pair<std::string, Default>> expected = {
        {"digging_rate", 0.055},
        {"send_purchase_event_for_subscription", true},
        {"rocket_speed", 2L},
        {"send_turret_notif_x_seconds_after_gem_reward_collect", 15L},
        {"ab_turret_ad_gem125_randomad_double_triple", false},
        {"ab_turret_ad_gem75_randomad_double_triple", false},
        {"url", std::string()},
        {"url_v3", std::string()},
        {"specialEventDates", std::string()},  // checked below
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
        {"tasksyaml", *Engine::Resources::LoadText("Ondara/Tasks/tasks")},
        {"boostsyaml", *Engine::Resources::LoadText("Ondara/Boosts/boosts")},
    };
    const auto& defaults = CrashlyticsInit::CompiledDefaults();
    // Stops the test on a wrong count, because the loop and the fixed index 8 further down read
    // the table by position.
    ASSERT_EQ(defaults.size(), 50u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(defaults[i].first, expected[i].first) << "#" << i + 1;
        // Compared apart from the value so that a failure says whether the type or the number is
        // off.
        EXPECT_EQ(defaults[i].second.index(), expected[i].second.index()) << expected[i].first << ": its type";
        if (expected[i].first != "specialEventDates") {
            EXPECT_EQ(defaults[i].second, expected[i].second) << expected[i].first;
        }
    }

    // The event dates: one line without blanks, the events and their four dates in this order.
    const std::string dates = std::get<std::string>(defaults[8].second);
    EXPECT_EQ(dates.find_first_of(" \n"), std::string::npos);
    // The ordered variant keeps the members as written. The plain json type sorts them by name,
    // which would put Christmas before Halloween and hide the order under test.
    const auto document = nlohmann::ordered_json::parse(dates);
    // Each row lists event start, event end, discount start and discount end. The discount can be
    // shorter than the event: Valentine runs from 9 to 28 February, its discount from 11 to 15
    // February.
    const std::vector<std::pair<std::string, std::vector<std::string>>> events = {
        {"Halloween", {"2020-10-21", "2020-11-03", "2020-10-21", "2020-10-29"}},
        {"Christmas", {"2020-12-14", "2021-01-08", "2020-12-14", "2020-12-23"}},
        {"Valentine", {"2021-02-09", "2021-02-28", "2021-02-11", "2021-02-15"}},
        {"Easter", {"2021-03-27", "2021-04-12", "2021-03-27", "2021-04-12"}},
        {"StarterPacks", {"2020-12-14", "2021-01-08", "2020-12-14", "2020-12-23"}},
    };
    const std::vector<std::string> members{"EventStartDate", "EventEndDate", "DiscountStartDate", "DiscountEndDate"};
    ASSERT_EQ(document.size(), events.size());
    std::size_t index = 0;
    for (const auto& [name, event] : document.items()) {
        EXPECT_EQ(name, events[index].first);
        std::size_t member = 0;
        for (const auto& [field, value] : event.items()) {
            EXPECT_EQ(field, members[member]) << name;
            // The list holds bare days and the document midnight in UTC, so 2020-10-21 is expected
            // as 2020-10-21T00:00:00Z.
            EXPECT_EQ(value, events[index].second[member] + "T00:00:00Z") << name << " " << field;
            ++member;
        }
        // The loop only sees members that are present; this count is what notices a missing one.
        EXPECT_EQ(member, members.size()) << name;
        ++index;
    }
}

}  // namespace
}  // namespace Testing
