#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "Foundation/Analytics/AnalyticsFixture.h"
#include "Foundation/Analytics/AnalyticsManager.h"

namespace {

using M = Ondara::Analytics::AnalyticsManager;
using Engine::Log;
using Ondara::Analytics::CurrencyType;
using Ondara::Analytics::GameEvent;
using Ondara::Analytics::ResourceSource;
using Ondara::Storage::LocalData;
using SentValue = Services::EventAnalyticsService::Value;
using Lines = std::vector<std::string>;

class EventRulesTest : public Testing::AnalyticsTest {};

TEST_F(EventRulesTest, APlanetMilestoneIsReportedOnceAfterItsKeyIsSet) {
    // Moving from index 4 to 5: the pass, then the sixth-planet event without the planet index.
    M::PlanetPassEvent.Fire(4, 5);
    M::FirePlanetMilestones(5);
    EXPECT_EQ(FirebaseNames(), (Lines{"level_up", "6th_planet_passed"}));
    // The event counts planets from one, so the indexes 4 and 5 go out as 5 and 6.
    EXPECT_EQ(FirebaseValue(0, "from"), SentValue(std::int64_t{5}));
    EXPECT_EQ(FirebaseValue(0, "to"), SentValue(std::int64_t{6}));
    // Asking for a key that was not sent throws, so these two lines prove that neither event
    // carries the planet index.
    EXPECT_THROW(FirebaseValue(0, "level"), std::out_of_range);
    EXPECT_THROW(FirebaseValue(1, "level"), std::out_of_range);
    EXPECT_EQ(database->GetInt(LocalData::SixthPlanetChangeLogged), 1);

    // The same move again: the pass is reported each time, but the stored 1 now holds back the
    // sixth-planet event, so the list grows by one name only.
    M::PlanetPassEvent.Fire(4, 5);
    M::FirePlanetMilestones(5);
    EXPECT_EQ(FirebaseNames(), (Lines{"level_up", "6th_planet_passed", "level_up"}));

    // Index 4 is no milestone and adds nothing. Indexes 2 and 11 are the third and twelfth
    // planets, so three calls add two names.
    M::FirePlanetMilestones(4);
    M::FirePlanetMilestones(2);
    M::FirePlanetMilestones(11);
    EXPECT_EQ(FirebaseNames(),
              (Lines{"level_up", "6th_planet_passed", "level_up", "3rd_planet_passed", "12th_planet_passed"}));
    // The twelfth carries the index still stored: that of the planet being left.
    EXPECT_EQ(FirebaseValue(4, "level"), SentValue(std::int64_t{3}));
    // Each milestone has a key of its own, so having reported the sixth does not block the third
    // or the twelfth.
    EXPECT_EQ(database->GetInt(LocalData::ThirdPlanetChangeLogged), 1);
    EXPECT_EQ(database->GetInt(LocalData::TwelfthPlanetChangeLogged), 1);
}

TEST_F(EventRulesTest, APurchaseReportsTwiceToEachGeneralService) {
    M::IapEvent.Fire("gems_100");

    // One purchase gives two events per service: a fixed name that carries the product as a
    // parameter, then a name built from the product id, which has no need of that parameter.
    EXPECT_EQ(FirebaseNames(), (Lines{"iap_quillon", "iap_gems_100"}));
    EXPECT_EQ(FacebookNames(), (Lines{"iap", "iap_gems_100"}));
    EXPECT_EQ(FirebaseValue(0, "product_id"), SentValue(std::string("gems_100")));
    EXPECT_THROW(FirebaseValue(1, "product_id"), std::out_of_range);
}

TEST_F(EventRulesTest, BadgeNamesAreMadeFromTheSpecialEventsName) {
    M::BigBadgeClickEvent.Fire("Valentine Day", "valentine_bundle");
    M::SmallBadgeClickEvent.Fire("Valentine Day");

    // Only the app-analytics names have their spaces turned into underscores; the social names
    // keep them.
    EXPECT_EQ(FirebaseNames(), (Lines{"Valentine_Day_Big_Badge", "Valentine_Day_Small_Badge"}));
    EXPECT_EQ(FacebookNames(), (Lines{"Valentine Day Big Badge", "Valentine Day Small Badge"}));
    EXPECT_EQ(FirebaseValue(0, "Bundle"), SentValue(std::string("valentine_bundle")));
}

// The values the events fill in themselves, as the app-analytics service gets them.
TEST_F(EventRulesTest, OwnValuesAreSentAsTheEventsDefineThem) {
    struct Case {
        const char* name;
        std::function<void()> fire;
        // Holds just the values to check, so a case may leave out other parameters of its event.
        // The type counts as well as the number: an int64 3 does not equal a double 3.0.
        std::vector<std::pair<std::string, SentValue>> values;
    };
    // Some keys or values are worked out from the arguments: the gem collector turns level 2 into
    // the key "level_2", and the spend event joins "boost" and "x2" to "boost x2" and sends the
    // whole number 5 as the double 5.0. The "shared" case passes no values of its own; 3, "1234.5"
    // and "42" come from the key store.
    const Case cases[] = {
        {"colony", [] { M::ColonyUpgradeEvent.Fire(3, 500.0); },
         {{"item_id", std::int64_t{3}}, {"virtual_currency_name", std::string("Money")}, {"value", 500.0}}},
        {"vehicle", [] { M::VehicleUpgradeEvent.Fire(2, 900.0); },
         {{"Vehicle", std::int64_t{2}}, {"virtual_currency_name", std::string("Money")}, {"value", 900.0}}},
        {"basic research", [] { M::DoBasicUpgradeEvent.Fire("Drill", 5, 75.0); },
         {{"Drill", std::int64_t{5}}, {"virtual_currency_name", std::string("Money")}, {"value", 75.0}}},
        {"impression", [] { M::ImpressionSuccessEvent.Fire("unity", "rv_unit", "rv_instance", 0.02); },
         {{"ad_platform", std::string("ironSource")},
          {"ad_source", std::string("unity")},
          {"ad_unit_name", std::string("rv_unit")},
          {"ad_format", std::string("rv_instance")},
          {"currency", std::string("USD")},
          {"value", 0.02}}},
        {"planet pass", [] { M::PlanetPassEvent.Fire(0, 1); }, {{"from", std::int64_t{1}}, {"to", std::int64_t{2}}}},
        {"gem collector", [] { M::GemCollectorClickEvent.Fire(2, 30); }, {{"level_2", std::int64_t{30}}}},
        {"time machine", [] { M::TimeMachineMenuOpenEvent.Fire(7); }, {{"Science_Points", std::int64_t{7}}}},
        {"spend", [] { M::CurrencySpendEvent.Fire(CurrencyType::GEM, 5, ResourceSource("boost", "x2")); },
         {{"item_name", std::string("boost x2")}, {"virtual_currency_name", std::string("Gem")}, {"value", 5.0}}},
        {"shared", [] { M::RebootOneEvent.Fire(true, true); },
         {{"level", std::int64_t{3}}, {"money_amount", std::string("1234.5")}, {"gem_amount", std::string("42")}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Without this, position 0 would still be the event of the first case.
        analytics.eventAnalytics->calls.clear();
        test.fire();
        ASSERT_EQ(analytics.eventAnalytics->calls.size(), 1u);
        for (const auto& [key, value] : test.values) EXPECT_EQ(FirebaseValue(0, key), value) << key;
    }
}

TEST_F(EventRulesTest, ResearchKeysKeepOnlyLettersAndDigits) {
    EXPECT_EQ(Ondara::Analytics::Events::ResearchUpgradeEvent::ResearchKey("Cave-Mining Tech"), "CaveMiningTech");
    // The two bytes of "Ü" are not ASCII letters and drop out along with the underscore, the space
    // and the exclamation mark.
    EXPECT_EQ(Ondara::Analytics::Events::ResearchUpgradeEvent::ResearchKey("Über_Drill 2!"), "berDrill2");

    // The cleaned research name becomes the parameter key and the level reached becomes its value,
    // so the key differs from one research to the next.
    M::DoAdvancedUpgradeEvent.Fire("Cave-Mining Tech", 4, 250.0);
    EXPECT_EQ(FirebaseValue(0, "CaveMiningTech"), SentValue(std::int64_t{4}));
    EXPECT_EQ(FirebaseValue(0, "virtual_currency_name"), SentValue(std::string("Gem")));
    EXPECT_EQ(FirebaseValue(0, "value"), SentValue(250.0));
}

TEST_F(EventRulesTest, CurrencyEventsSendTheResourceReportOnlyForAFiniteSingleAmount) {
    struct Case {
        double amount;
        bool resourceReport;
    };
    // The largest single-precision number is about 3.4e38. So 1e38 still fits, while 1e40 would
    // turn into infinity and is refused, just like an amount that is infinite or not a number from
    // the start.
    const Case cases[] = {{10.0, true},
                          {1e38, true},
                          {1e40, false},
                          {-1e40, false},
                          {std::numeric_limits<double>::infinity(), false},
                          {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.amount);
        analytics.progression->calls.clear();
        analytics.eventAnalytics->calls.clear();
        M::CurrencyEarnEvent.Fire(CurrencyType::MONEY, test.amount, ResourceSource("colony", "2"));
        // The event itself goes out in every case, even for a value that is not a number; only the
        // resource report depends on the amount.
        ASSERT_EQ(FirebaseNames(), Lines{"earn_virtual_currency"});
        EXPECT_EQ(analytics.progression->calls.size(), test.resourceReport ? 1u : 0u);
    }
    analytics.eventAnalytics->calls.clear();
    M::CurrencyEarnEvent.Fire(CurrencyType::GEM, 1e40, ResourceSource("iap", "gem_pack"));
    EXPECT_EQ(FirebaseValue(0, "value"), SentValue(1e40));
    EXPECT_EQ(FirebaseValue(0, "virtual_currency_name"), SentValue(std::string("Gem")));
    EXPECT_EQ(FirebaseValue(0, "item_name"), SentValue(std::string("iap gem_pack")));
    // The social calls were not cleared in the loop above, so the latest one has to be taken from
    // the back. Both services get 1e40 undiminished, as a double.
    EXPECT_EQ(analytics.appEvents->calls.back().parameters.at("value"), Ondara::Analytics::ParameterValue(1e40));
}

TEST_F(EventRulesTest, IdleIncomeBeyondTheSingleRangeDoesNothingAtAll) {
    // With the store gone, any attempt to dispatch would log an error. An empty log thus shows
    // that the event stops before the dispatch, not merely that nothing was sent.
    RemoveKeyStore();
    M::IdleIncomeEvent.Fire(1e39);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(analytics.progression->calls.empty());

    // In range: the dispatch only checks the key store, the resource report goes out regardless.
    M::IdleIncomeEvent.Fire(25.0);
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, GameEvent::STORAGE_NOT_READY));
    EXPECT_EQ(analytics.progression->calls, Lines{"resource Source Money 25 Idle Idle"});

    M::IdleIncomeEvent.Fire(std::numeric_limits<double>::quiet_NaN());
    // Still the one report from the 25.0 above: a value that is not a number is turned away like
    // one out of range.
    EXPECT_EQ(analytics.progression->calls.size(), 1u);
}

TEST_F(EventRulesTest, PlayTimeIsADesignEventEvenBeforeTheKeyStoreIsReady) {
    RemoveKeyStore();
    M::GameplayTimeEvent.Fire(450.0f);

    EXPECT_TRUE(log.Contains(Log::Level::ERROR, GameEvent::STORAGE_NOT_READY));
    // The missing store costs an error line but not the report, which does not depend on the
    // dispatch.
    EXPECT_EQ(analytics.progression->calls, Lines{"design GameplayTime 450"});
    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    EXPECT_TRUE(analytics.appEvents->calls.empty());
}

TEST_F(EventRulesTest, FurtherReportsRunWhenTheDispatchIsDropped) {
    RemoveKeyStore();
    M::PlanetPassEvent.Fire(0, 1);
    M::TutorialFinishEvent.Fire();

    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    // The planet pass makes two reports to each of these services and the end of the tutorial one,
    // which gives three apiece although both dispatches were dropped.
    EXPECT_EQ(analytics.attribution->calls.size(), 3u);
    EXPECT_EQ(analytics.progression->calls.size(), 3u);
}

TEST_F(EventRulesTest, TimeTravelSendsTheWholeSciencePointsAsUnsignedText) {
    struct Case {
        double gathered;
        const char* text;
    };
    // The points are cut to a whole number and held within the range of an unsigned 64-bit
    // integer: 12.7 gives 12, negative and undefined values give 0, and anything too large gives
    // the maximum, 2^64 - 1. Converting such values directly would be undefined behaviour in C++.
    const Case cases[] = {{12.7, "12"},
                          {0.0, "0"},
                          {-5.0, "0"},
                          {std::numeric_limits<double>::quiet_NaN(), "0"},
                          {1e30, "18446744073709551615"},
                          {std::numeric_limits<double>::infinity(), "18446744073709551615"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.gathered);
        analytics.progression->calls.clear();
        M::TimeMachineUseEvent.Fire(test.gathered, 2);
        // The second argument, 2, names the prestige that ends; the one that starts is the next,
        // Count3. The points belong to the completed one.
        EXPECT_EQ(analytics.progression->calls, (Lines{"progression Complete Prestige Count2 " + std::string(test.text) + " -",
                                                       "progression Start Prestige Count3 - 0"}));
    }
}

TEST_F(EventRulesTest, FirstStartMarksItsKeyAndStartsTheProgressions) {
    M::FirstStartEvent.Fire(2);

    EXPECT_EQ(database->GetInt(LocalData::FirstStartEventFired), 1);
    // The planet index 2 is reported as planet 3, counted from one, while the prestige count
    // starts at 0.
    EXPECT_EQ(analytics.progression->calls,
              (Lines{"progression Start Planet - - 3", "progression Start Prestige Count0 - 0"}));
}

TEST_F(EventRulesTest, DoubleEarningIsReportedWithOrWithoutItsStack) {
    M::ActivateDoubleEarningEvent.Fire(3);
    M::ActivateDoubleEarningEvent.Fire(true, true);

    EXPECT_EQ(FirebaseValue(0, "stack"), SentValue(std::int64_t{3}));
    // The second form sends the three shared parameters (level, money and gems) and no stack.
    EXPECT_EQ(analytics.eventAnalytics->calls.at(1).parameters.size(), 3u);
    EXPECT_TRUE(analytics.appEvents->calls.empty());
}

}  // namespace
