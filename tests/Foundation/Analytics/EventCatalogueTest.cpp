/*
 * Checks the event list of AnalyticsManager against a table written out by hand. Catalogue()
 * builds one Row per event, holding a way to fire it and the reports expected from it; Plain and
 * Own build the rows and complete their keys with the shared ones. The test walks the table beside
 * AllEvents(), clears the recorders, fires the event and compares what each service received. For
 * the two general services only names and parameter keys are compared, not values; the further
 * reports are compared as whole lines of text.
 */
#include <algorithm>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "Foundation/Analytics/AnalyticsFixture.h"
#include "Foundation/Analytics/AnalyticsManager.h"

namespace {

using M = Ondara::Analytics::AnalyticsManager;
using Ondara::Analytics::CurrencyType;
using Ondara::Analytics::GameEvent;
using Ondara::Analytics::ResourceSource;
using Keys = std::vector<std::string>;

// One report to a general service: the name it receives and the parameter keys it gets.
struct Sent {
    std::string name;
    // Kept in the order in which the service's record lists them, and that order is part of the
    // comparison.
    Keys keys;
    // Compares the name and then the keys one by one in order, so the same keys in another order
    // count as different.
    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails. A report
// named a with keys x and y is printed as "a { x y }" instead of as raw bytes.
void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.name << " {";
    for (const std::string& key : sent.keys) *out << " " << key;
    *out << " }";
}

// The expectation for one event. An event may send several reports to the same service, so both
// services have a list here, and the order of its entries must match the order of sending.
struct Row {
    // Compared by address with the entry in AllEvents(), so the row must point at the manager's
    // own object and not at a copy.
    const GameEvent* event;
    std::string eventName;
    // Fires the event once with fixed arguments. The arguments decide some of the names, keys and
    // lines expected below, so a change here has to be carried into the rest of the row.
    std::function<void()> fire;
    std::vector<Sent> firebase;  // empty: the service is off for the event
    std::vector<Sent> facebook;
    Keys further;                // attribution events, then progression, resource and design events
};

// Selects the shared keys that are added to an event's own: PC adds the planet key and the two
// amounts, C only the two amounts, NONE nothing.
enum class Shared { PC, C, NONE };

// Appends the shared keys after the event's own and keeps the order, because this service receives
// a list. With the own key "stack" the result is stack, level, money_amount, gem_amount.
Keys FirebaseKeys(Keys own, Shared shared = Shared::PC) {
    if (shared == Shared::PC) own.push_back("level");
    if (shared != Shared::NONE) own.insert(own.end(), {"money_amount", "gem_amount"});
    return own;
}
// The planet key has another name for this service, and the result is sorted. std::string order
// puts capitals before small letters, so "Reward Type" becomes Planet Index, Reward Type,
// gem_amount, money_amount. Rows can therefore give their own keys in whatever order reads best.
Keys FacebookKeys(Keys own, Shared shared = Shared::PC) {
    if (shared == Shared::PC) own.push_back("Planet Index");
    if (shared != Shared::NONE) own.insert(own.end(), {"money_amount", "gem_amount"});
    std::sort(own.begin(), own.end());  // the social service gets a map
    return own;
}

// An event fired with the base Fire(true, true); a null service name: off.
Row Plain(const GameEvent& event, std::string eventName, const char* firebase, const char* facebook,
          Keys further = {}, std::function<void()> fire = {}) {
    // The two report lists start empty and are filled below only for a service that has a name.
    Row row{&event, std::move(eventName), std::move(fire), {}, {}, std::move(further)};
    // Tests row.fire and not the parameter, which has been moved from. The lambda may outlive this
    // call, since its reference is bound to the event itself and the events are static members of
    // the manager.
    if (!row.fire) row.fire = [&event] { event.Fire(true, true); };
    // A null name adds nothing. The empty list that remains tells the test both that no report may
    // arrive and that the event's flag for the service must be off.
    if (firebase != nullptr) row.firebase.push_back({firebase, FirebaseKeys({})});
    if (facebook != nullptr) row.facebook.push_back({facebook, FacebookKeys({})});
    return row;
}

// An event with parameters of its own: own keys as each service names them.
Row Own(const GameEvent& event, std::string eventName, std::function<void()> fire, const char* firebase,
        Keys firebaseKeys, const char* facebook, Keys facebookKeys, Keys further = {}, Shared shared = Shared::PC) {
    // There is no default for fire here, so the caller must give one. Unlike Plain, this passes
    // the event's own keys and the choice of shared keys on to both key builders.
    Row row{&event, std::move(eventName), std::move(fire), {}, {}, std::move(further)};
    if (firebase != nullptr) row.firebase.push_back({firebase, FirebaseKeys(std::move(firebaseKeys), shared)});
    if (facebook != nullptr) row.facebook.push_back({facebook, FacebookKeys(std::move(facebookKeys), shared)});
    return row;
}

// Lists the events in the same order as AllEvents(), because the test pairs them by position. A
// new event needs its row at the matching place and a higher expected count in the test. The first
// rows, the ads-watched rows and the last batch are built one after another and joined in that
// order.
std::vector<Row> Catalogue() {
    const char* off = nullptr;
    const std::string planetPassFb = Services::EventAnalyticsService::EventLevelUp;
    // Serves both services for earning and the social service for spending. The other spending
    // report needs a list of its own, since item_name comes first there and order matters in a
    // list.
    const Keys currency = {"virtual_currency_name", "value", "item_name"};
    // Some expected values follow from the arguments. Planet indices count from 0 but levels from
    // 1, so Fire(0, 1) reports levels 1 and 2, and the third planet is passed with FireOnPass(2).
    // Fire(12.7, 3) completes Count3 with 12, the fraction cut off, and starts Count4.
    // "Cave-Mining Tech" loses its hyphen and space to become a key. IapEvent is written as a bare
    // Row because it sends two reports to each service, one general and one named after the
    // product, while Plain and Own build at most one.
    std::vector<Row> rows = {
        Own(M::PlanetPassEvent, "planet_pass", [] { M::PlanetPassEvent.Fire(0, 1); }, "level_up", {"from", "to"},
            "Planet Upgraded", {"from", "to"},
            {"af_level_achieved af_level=1", "af_level_started af_level=2", "progression Complete Planet - - 1",
             "progression Start Planet - - 2"},
            Shared::C),
        Plain(M::RebootOneEvent, "reboot_one", "Reboot_1", "Reboot 1"),
        Plain(M::RebootTwoEvent, "reboot_two", "Reboot_2", "Reboot 2"),
        Plain(M::RebootThreeEvent, "reboot_three", "Reboot_3", "Reboot 3"),
        Plain(M::AchievementButtonClickEvent, "achievement_button_click", "Achievement_Button_Click",
              "Achievement Button Click"),
        Plain(M::TurretAdWatchEvent, "turret_ad_watch", "ad_watch_turret", "Turret Ad Shown"),
        Plain(M::BulletAstronautSpawnEvent, "bullet_astronaut_spawn", "BulletAstro_Spawn", "BulletAstro Spawn"),
        Plain(M::TwoHalfPlanetPassEvent, "two_half_planet_pass", "2half_Planet_Passed", "2half Planet Passed"),
        Own(M::ActivateDoubleEarningEvent, "activate_double_earning_event",
            [] { M::ActivateDoubleEarningEvent.Fire(2); }, "activate_double_earning_event", {"stack"}, off, {}),
        Plain(M::BulletAstronautClickEvent, "bullet_astronaut_click", "Bullet_Astronaut_Click",
              "Bullet Astronaut Click"),
        Plain(M::SiloBoughtEvent, "silo_bought", "Silo_Bought", "Silo Bought"),
        Plain(M::ResearchBuildingClickEvent, "research_building_click", "Research_Building_Click",
              "Research Building Click"),
        Plain(M::SolarPanelBuildingClickEvent, "solar_panel_building_click", "Solar_Panel_Building_Click",
              "Solar Panel Building Click"),
        Plain(M::PortalBuildingClickEvent, "portal_building_click", "Portal_Building_Click", "Portal Building Click"),
        Plain(M::CraneBuildingClickEvent, "crane_building_click", "Crane_Building_Click", "Crane Building Click"),
        Plain(M::TurretBuildingClickEvent, "turret_building_click", "Turret_Building_Click", "Turret Building Click"),
        Plain(M::DailyRewardCollectEvent, "daily_reward_collect", "Daily_Reward_Collected", "Daily Reward Collected"),
        Plain(M::MenuClickEvent, "menu_click", "Menu", "Menu"),
        Plain(M::ResearchButtonClickEvent, "research_button_click", "Research_Button_Click", "Research Button Click"),
        Plain(M::BoostButtonClickEvent, "boost_button_click", "Boost_Button_Click", "Boost Button Click"),
        Plain(M::RocketMultiplierButtonClickEvent, "rocket_multiplier_button_click", "Multiplier_UI", "Multiplier UI"),
        Plain(M::MeteorTakedownByHandEvent, "meteor_takedown_by_hand", "Meteor_Down_by_Human", "Meteor Down by Human"),
        Plain(M::MeteorTakedownByTurretEvent, "meteor_takedown_by_turret", "Meteor_Down", "Meteor Down"),
        Own(M::ThirdPlanetPassedEvent, "third_planet_passed", [] { M::ThirdPlanetPassedEvent.FireOnPass(2); },
            "3rd_planet_passed", {}, "3rd planet passed", {}, {}, Shared::C),
        Own(M::SixthPlanetPassedEvent, "sixth_planet_passed", [] { M::SixthPlanetPassedEvent.FireOnPass(5); },
            "6th_planet_passed", {}, "6th planet passed", {}, {}, Shared::C),
        Own(M::TwelfthPlanetPassedEvent, "twelfth_planet_passed", [] { M::TwelfthPlanetPassedEvent.FireOnPass(11); },
            "12th_planet_passed", {}, "12th planet passed", {}),
        Plain(M::RocketFlownEvent, "rocket_flown", "Rocket_Flown", "Rocket Flown"),
        Plain(M::SettingsClickEvent, "settings_click", "Settings", "Settings"),
        Own(M::TimeMachineMenuOpenEvent, "time_machine_menu_open", [] { M::TimeMachineMenuOpenEvent.Fire(7); },
            "Time_Machiene_UI", {"Science_Points"}, "Time Machiene UI", {"Science Points"}),
        Plain(M::GiftCalendarOpenEvent, "gift_calendar_open", "Gift_Calender", "Gift Calender"),
        Plain(M::StatsPanelOpenEvent, "stats_panel_open", "Stats", "Stats"),
        Plain(M::AboutPanelOpenEvent, "about_panel_open", "About", "About"),
        Row{&M::IapEvent,
            "iap",
            [] { M::IapEvent.Fire("pack"); },
            {{"iap_quillon", FirebaseKeys({"product_id"})}, {"iap_pack", FirebaseKeys({})}},
            {{"iap", FacebookKeys({"product_id"})}, {"iap_pack", FacebookKeys({})}},
            {}},
        Own(M::IapCancelEvent, "iap_cancel", [] { M::IapCancelEvent.Fire("pack"); }, "IAPpackCanceled", {},
            "IAPpackCanceled", {}),
        Own(M::BigBadgeClickEvent, "big_badge_click", [] { M::BigBadgeClickEvent.Fire("Christmas", "bundle_a"); },
            "Christmas_Big_Badge", {"Bundle"}, "Christmas Big Badge", {"Bundle"}),
        Own(M::SmallBadgeClickEvent, "small_badge_click", [] { M::SmallBadgeClickEvent.Fire("Christmas"); },
            "Christmas_Small_Badge", {}, "Christmas Small Badge", {}),
        Own(M::TutorialFinishEvent, "tutorial_finish", [] { M::TutorialFinishEvent.Fire(); }, "tutorial_complete", {},
            "Tutorial_Done", {}, {"af_tutorial_completion", "progression Complete Tutorial - - -"}),
        Plain(M::UfoStoreButtonClickEvent, "ufo_store_button_click", "UFO_Store_Button_Click", "UFO Store Button Click"),
        Plain(M::TurretNotifPageClickEvent, "turret_notif_page_click", "Turret_Notif_Pagego", "Turret_Notif_Pagego"),
        Plain(M::TurretNotifClickedEvent, "turret_notif_clicked", "Turret_Notif_Clicked", "Turret_Notif_Clicked"),
        Own(M::ColonyUpgradeEvent, "colony_upgrade", [] { M::ColonyUpgradeEvent.Fire(3, 500.0); }, "Colony_Upgraded",
            {"item_id", "virtual_currency_name", "value"}, "Colony Upgraded", {"ColonyId", "Currency", "Value"}),
        Own(M::RewardedAdPanelOpenEvent, "rewarded_ad_panel_open", [] { M::RewardedAdPanelOpenEvent.Fire(2); },
            "Rewarded_Ads_UI", {"Reward_Type"}, "Rewarded Ads UI", {"Reward Type"}),
        Own(M::SingleRewardCollectEvent, "single_reward_collect", [] { M::SingleRewardCollectEvent.Fire(1); },
            "Single_Reward_Collected", {"Reward_Type"}, "Single Reward Collected", {"Reward Type"}),
        Own(M::TimeMachineUseEvent, "time_machine_use", [] { M::TimeMachineUseEvent.Fire(12.7, 3); },
            "Time_Machiene_Action", {"Science_Points"}, "Time Machiene Action", {"Science Points"},
            {"progression Complete Prestige Count3 12 -", "progression Start Prestige Count4 - 0"}),
        Own(M::VehicleUpgradeEvent, "vehicle_upgrade", [] { M::VehicleUpgradeEvent.Fire(2, 900.0); },
            "Vehicle_Upgraded", {"Vehicle", "virtual_currency_name", "value"}, "Vehicle Upgraded",
            {"Vehicle", "Currency", "Price"}),
        Own(M::GemCollectorIapEvent, "gem_collector_iap", [] { M::GemCollectorIapEvent.Fire(4, 120); },
            "iap_gemcollector", {"level_4"}, "iap_gemcollector", {"level_4"}),
        Own(M::DoBasicUpgradeEvent, "do_basic_upgrade", [] { M::DoBasicUpgradeEvent.Fire("Cave-Mining Tech", 4, 1e3); },
            "Basic_Upgrade_Done", {"CaveMiningTech", "virtual_currency_name", "value"}, "Basic Upgrade Done",
            {"CaveMiningTech", "Currency", "Price"}),
        Own(M::DoAdvancedUpgradeEvent, "DoAdvancedUpgrade",
            [] { M::DoAdvancedUpgradeEvent.Fire("Cave-Mining Tech", 4, 1e3); }, "Advanced_Upgrade_Done",
            {"CaveMiningTech", "virtual_currency_name", "value"}, "Advanced Upgrade Done",
            {"CaveMiningTech", "Currency", "Price"}),
        Own(M::GemCollectorClickEvent, "gem_collector_click", [] { M::GemCollectorClickEvent.Fire(2, 30); },
            "Gem_Collector_Click", {"level_2"}, "Gem Collector Click", {"level_2"}),
        Own(M::CurrencyEarnEvent, "money_gather",
            [] { M::CurrencyEarnEvent.Fire(CurrencyType::MONEY, 10, ResourceSource("colony", "1")); },
            "earn_virtual_currency", currency, "earn_virtual_currency", currency,
            {"resource Source Money 10 colony 1"}),
        Own(M::CurrencySpendEvent, "currency_spend",
            [] { M::CurrencySpendEvent.Fire(CurrencyType::GEM, 5, ResourceSource("boost", "x2")); },
            "spend_virtual_currency", {"item_name", "virtual_currency_name", "value"}, "spend_virtual_currency",
            currency, {"resource Sink Gem 5 boost x2"}),
        Plain(M::AdWatchBoostEvent, "ad_watch_boost", "ad_watch_boost", "ad_watch_boost"),
        Plain(M::AdWatchRebootEvent, "ad_watch_reboot", "ad_watch_reboot", "ad_watch_reboot"),
        Plain(M::TutorialBeginEvent, "tutorial_begin", "tutorial_begin", "tutorial_begin",
              {"progression Start Tutorial - - -"}, [] { M::TutorialBeginEvent.Fire(); }),
        Own(M::TutorialProgressionEvent, "tutorial_progression_event", [] { M::TutorialProgressionEvent.Fire(4); },
            "tutorial_progression_event", {"step"}, "tutorial_progression_event", {"step"},
            {"progression Start Tutorial 4 - -"}),
        Own(M::TutorialProgressionCompletedEvent, "tutorial_progression_completed",
            [] { M::TutorialProgressionCompletedEvent.Fire(11); }, "tutorial_progression_completed", {"step"},
            "tutorial_progression_completed", {"step"}, {"progression Complete Tutorial 11 - -"}),
        Plain(M::FirstStartEvent, "first_start", "first_start", "first_start",
              {"progression Start Planet - - 1", "progression Start Prestige Count0 - 0"},
              [] { M::FirstStartEvent.Fire(0); }),
        Plain(M::IdleIncomeEvent, "idle_income", off, off, {"resource Source Money 25 Idle Idle"},
              [] { M::IdleIncomeEvent.Fire(25.0); }),
        Plain(M::GameplayTimeEvent, "gameplay_time", off, off, {"design GameplayTime 15"},
              [] { M::GameplayTimeEvent.Fire(15.0f); }),
    };
    // These events differ only in their threshold, and one name serves as event name, general
    // report and attribution event alike, so a pair of event and name is enough to build each row.
    const std::pair<const Ondara::Analytics::Events::AdsWatchedEvent*, const char*> adsWatched[] = {
        {&M::FiveAdsWatchedEvent, "ads_watched_5"},         {&M::TenAdsWatchedEvent, "ads_watched_10"},
        {&M::FifteenAdsWatchedEvent, "ads_watched_15"},     {&M::TwentyAdsWatchedEvent, "ads_watched_20"},
        {&M::TwentyfiveAdsWatchedEvent, "ads_watched_25"},  {&M::ThirtyAdsWatchedEvent, "ads_watched_30"},
        {&M::ThirtyfiveAdsWatchedEvent, "ads_watched_35"}};
    // Runs before the last batch is appended, because these events stand between gameplay_time and
    // panel_open in the manager's list.
    for (const auto& [event, name] : adsWatched) {
        // The capture copies the pointer, so the lambda stays valid once the loop and the local
        // array are gone. It calls the event's own Fire() without arguments, as the default
        // Fire(true, true) of Plain is not how these are sent.
        rows.push_back(Plain(*event, name, name, off, {name}, [event = event] { event->Fire(); }));
    }
    // The rest of the list, from panel_open on. After the first few rows the social service is
    // off, so those rows expect a single report. PanelOpenEvent joins the panel name directly to
    // its event name, which turns "shop" into shoppanel_open in the design line.
    // NewboostActivateEvent also books one Boost as spent and gives the boost name twice, as "x2
    // x2". ImpressionSuccessEvent turns its four arguments into six own keys, ad_platform to
    // value, and the shared ones follow them.
    std::vector<Row> more = {
        Own(M::PanelOpenEvent, "panel_open", [] { M::PanelOpenEvent.Fire("shop"); }, "panel_open", {"panel"},
            "panel_open", {"panel"}, {"design shoppanel_open -"}),
        Own(M::NewboostBuyEvent, "newboost_buy_event", [] { M::NewboostBuyEvent.Fire("x2"); }, "newboost_buy_event",
            {"boost_name"}, "newboost_buy_event", {"boost_name"}),
        Own(M::NewboostActivateEvent, "newboost_activate", [] { M::NewboostActivateEvent.Fire("x2"); },
            "newboost_activate", {"boost_name"}, "newboost_activate", {"boost_name"}, {"resource Sink Boost 1 x2 x2"}),
        Plain(M::HalloweenSpiderDiedEvent, "halloween_spider_death", "halloween_spider_death",
              "halloween_spider_death"),
        Plain(M::HalloweenSpiderRevivedEvent, "halloween_spider_revive", "halloween_spider_revive",
              "halloween_spider_revive"),
        Plain(M::TutorialGemCollectedEvent, "tutorial_gem_collected", "tutorial_gem_collected", off),
        Plain(M::TutorialBoostPanelProcessedEvent, "tutorial_boost_panel_processed", "tutorial_boost_panel_processed",
              off),
        Plain(M::ShopButtonClickEvent, "shop_button_click", "shop_button_click", off),
        Plain(M::WheelOfFortuneOpenedEvent, "wheel_of_fortune_opened", "wheel_of_fortune_opened", off),
        Plain(M::UltimateChristmasPackEvent, "ultimate_christmas_pack", "ultimate_christmas_pack", off),
        Plain(M::FastTrackNewYearPackEvent, "fast_track_new_year_pack", "fast_track_new_year_pack", off),
        Plain(M::JumpStartXmasPackEvent, "jump_start_xmas_pack", "jump_start_xmas_pack", off),
        Plain(M::TrilogyChristmasPackEvent, "trilogy_christmas_pack", "trilogy_christmas_pack", off),
        Own(M::ImpressionSuccessEvent, "custom_ad_impression",
            [] { M::ImpressionSuccessEvent.Fire("unity", "rv_unit", "rv_instance", 0.02); }, "custom_ad_impression",
            {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"}, off, {}),
        Plain(M::TurretOneEvent, "turret_one", "turret_one", off),
        Plain(M::TurretTwoEvent, "turret_two", "turret_two", off),
        Plain(M::TurretThreeEvent, "turret_three", "turret_three", off),
        Plain(M::WelcomebackX2AdWatchEvent, "welcomeback_x2_ad_watch", "welcomeback_x2_ad_watch", off),
        Own(M::RandomRewardedAdWatchEvent, "random_rewarded_ad_watch", [] { M::RandomRewardedAdWatchEvent.Fire("gem", 5); },
            "random_rewarded_ad_watch", {"currencyType", "value"}, off, {}),
        Own(M::SnowmanAdWatchEvent, "snowman_ad_watch", [] { M::SnowmanAdWatchEvent.Fire(3); }, "snowman_ad_watch",
            {"stage"}, off, {}),
        Own(M::WheelOfFortuneAdWatchEvent, "wheel_of_fortune_ad_watch", [] { M::WheelOfFortuneAdWatchEvent.Fire(2); },
            "wheel_of_fortune_ad_watch", {"extra_spin_count"}, off, {}),
        Plain(M::DailyRewardNotifyCollectEvent, "daily_reward_notify_collect", "daily_reward_notify_collect", off),
        Own(M::NotificationDisplayedEvent, "notification_displayed", [] { M::NotificationDisplayedEvent.Fire("wheel"); },
            "notification_displayed", {"notifyname"}, off, {}),
        Own(M::NotificationClosedEvent, "notification_closed", [] { M::NotificationClosedEvent.Fire("wheel"); },
            "notification_closed", {"notifyname"}, off, {}),
        Own(M::PanelClosedEvent, "panel_closed", [] { M::PanelClosedEvent.Fire("shop"); }, "panel_closed", {"panel"},
            off, {}),
        Own(M::AchievementCompletedEvent, "achievement_completed",
            [] { M::AchievementCompletedEvent.Fire("colonies", 12); }, "achievement_completed", {"category", "task_id"},
            off, {}),
        Own(M::AchievementCollectedEvent, "achievement_collected",
            [] { M::AchievementCollectedEvent.Fire("colonies", 12); }, "achievement_collected", {"category", "task_id"},
            off, {}),
        Plain(M::TutorialMeteorCompletedEvent, "tutorial_meteor_completed", "tutorial_meteor_completed", off),
        Plain(M::StarterPackEvent, "starter_pack", "starter_pack", off),
    };
    // The move iterators hand over the strings, lists and functions of each row instead of copying
    // them. The rows left in the second vector are not read again.
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return rows;
}

// Turns the recorders' different call types into the plain forms used by the table, so that a
// whole service can be compared in one EXPECT_EQ.
class EventCatalogueTest : public Testing::AnalyticsTest {
protected:
    // Keeps the calls and their keys in the order received and drops the values. A key sent twice
    // would appear twice here and fail the comparison.
    std::vector<Sent> FirebaseSent() const {
        std::vector<Sent> sent;
        for (const auto& call : analytics.eventAnalytics->calls) {
            Keys keys;
            for (const auto& parameter : call.parameters) keys.push_back(parameter.name);
            sent.push_back({call.name, keys});
        }
        return sent;
    }
    // The keys come out in the order of the service's own container, which is why FacebookKeys
    // sorts its expectation.
    std::vector<Sent> FacebookSent() const {
        std::vector<Sent> sent;
        for (const auto& call : analytics.appEvents->calls) {
            Keys keys;
            for (const auto& [key, value] : call.parameters) keys.push_back(key);
            sent.push_back({call.name, keys});
        }
        return sent;
    }
    // Puts the attribution calls first and the progression calls after them, whichever was made
    // first. The further lists in the table must follow this grouping; within each group the order
    // of sending still counts.
    Keys FurtherReports() const {
        Keys reports;
        for (const auto& call : analytics.attribution->calls) {
            std::string line = call.name;
            // Adds each value as " key=value", so a level report reads "af_level_achieved
            // af_level=1". A call without values leaves just its name, as with
            // af_tutorial_completion.
            for (const auto& [key, value] : call.values) line += " " + key + "=" + value;
            reports.push_back(line);
        }
        // These records are already lines of text. Progression, resource and design reports share
        // this one list, so they need no further treatment.
        reports.insert(reports.end(), analytics.progression->calls.begin(), analytics.progression->calls.end());
        return reports;
    }
    // Empties the records of all four services. Were one left out, the reports of earlier events
    // would still be there when the next row is compared.
    void ClearRecords() {
        analytics.eventAnalytics->calls.clear();
        analytics.appEvents->calls.clear();
        analytics.attribution->calls.clear();
        analytics.progression->calls.clear();
    }
};

// One pass over the table checks position, name, service flags and actual reports together. Whole
// lists are compared, so an extra report fails the test just as a missing one does.
TEST_F(EventCatalogueTest, EveryEventReachesEachServiceAsTheCatalogueSays) {
    const std::vector<Row> rows = Catalogue();
    const auto& all = M::AllEvents();
    // The fixed number makes a change in the size of the list a deliberate step, even if the table
    // and the manager were to change together.
    ASSERT_EQ(rows.size(), 95u);
    // Has to be an ASSERT: the loop uses one index for both lists, and with a shorter manager list
    // it would read past the end.
    ASSERT_EQ(all.size(), rows.size());

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Adds the event name to each failure reported during this pass; without it a mismatch in
        // the loop would not say which row it came from.
        SCOPED_TRACE(row.eventName);
        // Checks identity, not equality of content. The message counts from 1, so the first row is
        // reported as position 1.
        EXPECT_EQ(all[i], row.event) << "catalogue position " << i + 1;
        EXPECT_EQ(row.event->EventName(), row.eventName);
        // The flag has to agree with the table as well as the traffic: a service with an expected
        // report must be on, and one with none must be off.
        EXPECT_EQ(row.event->LogToFirebase(), !row.firebase.empty());
        EXPECT_EQ(row.event->LogToFacebook(), !row.facebook.empty());

        // Must come directly before firing, so that the three comparisons below see the reports of
        // this row alone.
        ClearRecords();
        row.fire();
        EXPECT_EQ(FirebaseSent(), row.firebase);
        EXPECT_EQ(FacebookSent(), row.facebook);
        EXPECT_EQ(FurtherReports(), row.further);
    }
    // Checked once after the loop, so it covers the firing of every row: no event may log an error
    // with the arguments given in the table.
    EXPECT_EQ(log.Count(Engine::Log::Level::ERROR), 0u);
}

}  // namespace
