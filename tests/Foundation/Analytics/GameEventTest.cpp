/*
 * Follows one event through GameEvent::Fire. The shared parameters are read from the key store
 * first, then the event goes to the app-analytics service and after it to the social one; a
 * failure on the way is logged and ends the dispatch without reaching the caller. The order
 * matters in several tests, because a failure at the second service leaves the first call already
 * made. Real events from AnalyticsManager cover the shared parameters, and a small probe event
 * covers names, keys and value types.
 */
#include <gtest/gtest.h>

#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Analytics/GameEventExtensions.h"
#include "Foundation/Analytics/AnalyticsFixture.h"

namespace {

using Engine::Log;
using Ondara::Analytics::AnalyticsManager;
using Ondara::Analytics::AnalyticsServices;
using Ondara::Analytics::GameEvent;
using Ondara::Analytics::GameEventParameter;
using Ondara::Analytics::ParameterValue;
using SentValue = Services::EventAnalyticsService::Value;
using Parameters = std::vector<GameEventParameter>;

// An event with names of the test's choosing that fires whatever it is given.
class ProbeEvent : public GameEvent {
public:
    // The defaults give an event that goes to both services under different names, so a test names
    // only what it wants to change.
    ProbeEvent(std::string firebaseName = "probe_fb", std::string facebookName = "probe_social", bool toFirebase = true)
        : firebaseName(std::move(firebaseName)), facebookName(std::move(facebookName)), toFirebase(toFirebase) {}
    std::string EventName() const override { return "probe"; }
    // Returning false keeps the event from the app-analytics service while the social one still
    // gets it.
    bool LogToFirebase() const override { return toFirebase; }
    std::string FirebaseEventName() const override { return firebaseName; }
    std::string FacebookEventName() const override { return facebookName; }

private:
    std::string firebaseName;
    std::string facebookName;
    bool toFirebase;
};

class GameEventTest : public Testing::AnalyticsTest {};

TEST_F(GameEventTest, SharedParametersComeFromTheKeyStore) {
    // The first flag adds the planet index, the second adds the money and gem amounts; both come
    // from the store, not from the caller.
    AnalyticsManager::RebootOneEvent.Fire(true, true);

    ASSERT_EQ(analytics.eventAnalytics->calls.size(), 1u);
    const auto& sent = analytics.eventAnalytics->calls[0];
    EXPECT_EQ(sent.name, "Reboot_1");
    const std::vector<Services::EventAnalyticsService::Parameter> expected = {
        {"level", SentValue(std::int64_t{3})},
        {"money_amount", SentValue(std::string("1234.5"))},
        {"gem_amount", SentValue(std::string("42"))}};
    // The parameters are compared as a list, so their order counts too: planet index first, then
    // money, then gems.
    EXPECT_EQ(sent.parameters, expected);

    ASSERT_EQ(analytics.appEvents->calls.size(), 1u);
    const auto& social = analytics.appEvents->calls[0];
    EXPECT_EQ(social.name, "Reboot 1");
    EXPECT_EQ(social.valueToSum, 1.0f);
    // One parameter can have a different key per service: the planet index is "level" above and
    // "Planet Index" here. The social service also keeps the 32-bit integer that the other one
    // receives widened to 64 bits.
    const Services::AppEventsService::Parameters socialExpected = {{"Planet Index", ParameterValue(std::int32_t{3})},
                                                                  {"money_amount", ParameterValue("1234.5")},
                                                                  {"gem_amount", ParameterValue("42")}};
    EXPECT_EQ(social.parameters, socialExpected);

    // The log line uses the parameter's own key, planet_index, and not the "level" that was
    // actually sent.
    EXPECT_TRUE(log.Contains(Log::Level::INFO,
                             "Firebase Analytics Logged. Event Name: Reboot_1 Parameters:\n"
                             "Key: planet_index Value: 3\nKey: money_amount Value: 1234.5\nKey: gem_amount Value: 42\n"));
}

// Stored texts are outside input (a cloud copy, a promo patch): a huge one is cut.
TEST_F(GameEventTest, AHugeStoredAmountIsSentAndLoggedCut) {
    database->Set(Ondara::Storage::LocalData::Money, std::string(10'000'000, '7'));
    AnalyticsManager::RebootOneEvent.Fire(true, true);

    const SentValue money = FirebaseValue(0, "money_amount");
    ASSERT_TRUE(std::holds_alternative<std::string>(money));
    const std::string& sent = std::get<std::string>(money);
    // What is sent begins with the first 300 characters and also tells the full size, so ten
    // million digits shrink to under 400 characters and the cut stays visible.
    EXPECT_LT(sent.size(), 400u);
    EXPECT_EQ(sent.substr(0, 300), std::string(300, '7'));
    EXPECT_NE(sent.find("(10000000 bytes)"), std::string::npos) << sent;
    // The limit must hold for the log as well, since it prints the same parameters.
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u);
}

TEST_F(GameEventTest, EachFireSendsTheValuesOfItsOwnMoment) {
    AnalyticsManager::RebootOneEvent.Fire(true, false);
    // The planet index is read from this key at each fire, so the second event must show 4 while
    // the first keeps its 3.
    database->Set(Ondara::Storage::LocalData::Map, 4);
    AnalyticsManager::RebootOneEvent.Fire(true, false);

    EXPECT_EQ(FirebaseValue(0, "level"), SentValue(std::int64_t{3}));
    EXPECT_EQ(FirebaseValue(1, "level"), SentValue(std::int64_t{4}));
    // The parameter object is shared by the events. Its value still being -1 shows that a fire
    // does not leave what it read behind in it, where a later event could pick it up.
    EXPECT_EQ(AnalyticsManager::PlanetIndexParameter.Value, ParameterValue(std::int32_t{-1}));
}

TEST_F(GameEventTest, WithoutAReadyKeyStoreAnEventIsDroppedWithOneError) {
    RemoveKeyStore();
    // The pair with both flags false is left out because it needs nothing from the store; the next
    // test covers it.
    const std::pair<bool, bool> flags[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& [withPlanetIndex, withCurrencyData] : flags) {
        // A new capture for each round, so that the count of one error applies to a single fire.
        // Even with both flags set, the missing store is reported once and not once per parameter.
        Testing::LogCapture capture;
        AnalyticsManager::RebootOneEvent.Fire(withPlanetIndex, withCurrencyData);
        EXPECT_EQ(capture.Count(Log::Level::ERROR), 1u);
        EXPECT_TRUE(capture.Contains(Log::Level::ERROR, GameEvent::STORAGE_NOT_READY));
    }
    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    EXPECT_TRUE(analytics.appEvents->calls.empty());
}

TEST_F(GameEventTest, WithoutSharedParametersTheKeyStoreIsNeverAsked) {
    RemoveKeyStore();
    // With both flags false the store is not needed, so its absence neither stops the event nor
    // logs an error.
    ProbeEvent().Fire(GameEventParameter("step", 2), false, false);

    ASSERT_EQ(analytics.eventAnalytics->calls.size(), 1u);
    EXPECT_EQ(analytics.eventAnalytics->calls[0].parameters.size(), 1u);
    EXPECT_EQ(analytics.appEvents->calls.size(), 1u);
    EXPECT_EQ(log.Count(Log::Level::ERROR), 0u);
}

TEST_F(GameEventTest, ValuesAreConvertedForTheAppAnalyticsServiceOnly) {
    // One parameter for each supported type. 2^40 does not fit in 32 bits and so would expose a
    // narrowing, and 0.5 is exact in both float and double, so it can be compared after the
    // conversion.
    ProbeEvent().Fire(Parameters{GameEventParameter("Science Points", std::int32_t{7}),
                                 GameEventParameter("big", std::int64_t{1} << 40, "big_fb", "big_social"),
                                 GameEventParameter("ratio", 0.5f), GameEventParameter("price", 1.25),
                                 GameEventParameter("name", "x")},
                      false, false);

    // Whole numbers arrive as int64 and fractions as double. A key without a service name of its
    // own has its space replaced, so "Science Points" becomes "Science_Points".
    const std::vector<Services::EventAnalyticsService::Parameter> firebase = {
        {"Science_Points", SentValue(std::int64_t{7})},
        {"big_fb", SentValue(std::int64_t{1} << 40)},
        {"ratio", SentValue(0.5)},
        {"price", SentValue(1.25)},
        {"name", SentValue(std::string("x"))}};
    EXPECT_EQ(analytics.eventAnalytics->calls.at(0).parameters, firebase);

    // Here each value keeps the type it was given, and the key keeps its space.
    const Services::AppEventsService::Parameters social = {{"Science Points", ParameterValue(std::int32_t{7})},
                                                          {"big_social", ParameterValue(std::int64_t{1} << 40)},
                                                          {"ratio", ParameterValue(0.5f)},
                                                          {"price", ParameterValue(1.25)},
                                                          {"name", ParameterValue("x")}};
    EXPECT_EQ(analytics.appEvents->calls.at(0).parameters, social);
}

TEST_F(GameEventTest, AnUnsupportedValueFailsTheWholeEvent) {
    // A bool and an empty value have no counterpart in the app-analytics service. The error raised
    // on converting them is caught in Fire and logged behind the common prefix.
    for (const ParameterValue& value : {ParameterValue(true), ParameterValue()}) {
        Testing::LogCapture capture;
        ProbeEvent().Fire(GameEventParameter("flag", value), true, true);
        EXPECT_TRUE(capture.Contains(Log::Level::ERROR, std::string(GameEvent::DISPATCH_FAILED) +
                                                            "An unknown parameter passed."));
    }
    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    // The conversion fails before the social service has its turn, so it gets nothing either,
    // although it could take the bool, as the last lines show.
    EXPECT_TRUE(analytics.appEvents->calls.empty());

    // Only the app-analytics service refuses such values.
    ProbeEvent("probe_fb", "probe_social", false).Fire(GameEventParameter("flag", true), false, false);
    ASSERT_EQ(analytics.appEvents->calls.size(), 1u);
    EXPECT_EQ(analytics.appEvents->calls[0].parameters.at("flag"), ParameterValue(true));
}

TEST_F(GameEventTest, TwoParametersWithOneSocialKeyFailAfterTheAppAnalyticsService) {
    // The keys differ for the first service (a1, b1) and clash only for the second. The first call
    // is therefore complete when the clash is found, and it is not taken back.
    ProbeEvent().Fire(Parameters{GameEventParameter("a", 1, "a1", "same"), GameEventParameter("b", 2, "b1", "same")},
                      false, false);

    EXPECT_EQ(analytics.eventAnalytics->calls.size(), 1u);
    EXPECT_TRUE(analytics.appEvents->calls.empty());
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, GameEvent::DISPATCH_FAILED));
}

TEST_F(GameEventTest, BlankServiceNamesFallBackToTheEventName) {
    // A name made only of white space counts as blank, just like an empty one.
    ProbeEvent("", " \t").Fire(false, false);

    EXPECT_EQ(FirebaseNames(), std::vector<std::string>{"probe"});
    EXPECT_EQ(FacebookNames(), std::vector<std::string>{"probe"});
}

TEST_F(GameEventTest, ServicesThatAreNotReadyAreSkippedWithoutALine) {
    analytics.eventAnalytics->ready = false;
    analytics.appEvents->initialized = false;
    AnalyticsManager::RebootOneEvent.Fire(true, true);

    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    EXPECT_TRUE(analytics.appEvents->calls.empty());
    // A service that is not ready is an ordinary state, not a failure, so there is neither an
    // error nor the usual line about a logged event.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameEventTest, AFailingServiceIsCaughtAndLogged) {
    analytics.eventAnalytics->fail = true;
    EXPECT_NO_THROW(AnalyticsManager::RebootOneEvent.Fire(true, true));
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, std::string(GameEvent::DISPATCH_FAILED) + "event analytics failed"));
    // The failure of the first service ends the dispatch, so the second is not called at all.
    EXPECT_TRUE(analytics.appEvents->calls.empty());

    analytics.eventAnalytics->fail = false;
    analytics.appEvents->fail = true;
    EXPECT_NO_THROW(AnalyticsManager::RebootOneEvent.Fire(true, true));
    // The failed fire above left no record, so this single call belongs to the second fire and was
    // made before the social service failed.
    EXPECT_EQ(analytics.eventAnalytics->calls.size(), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, std::string(GameEvent::DISPATCH_FAILED) + "app events failed"));
}

TEST_F(GameEventTest, FailingFurtherReportsNeverReachTheCaller) {
    analytics.attribution->fail = true;
    analytics.progression->fail = true;

    EXPECT_NO_THROW(AnalyticsManager::PlanetPassEvent.Fire(0, 1));

    EXPECT_EQ(analytics.eventAnalytics->calls.size(), 1u);
    // Each report is guarded on its own: if one failure ended the rest, there would be fewer than
    // four errors.
    EXPECT_EQ(log.Count(Log::Level::ERROR), 4u);  // two attribution events, two progressions
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "attribution failed"));
}

TEST_F(GameEventTest, WithoutServicesEventsOnlyCheckTheKeyStore) {
    // Replaces the installed services with an empty set. The recording objects still exist, but
    // events no longer reach them.
    AnalyticsServices::Install({});
    EXPECT_NO_THROW(AnalyticsManager::PlanetPassEvent.Fire(0, 1));
    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    // The store is ready in this test, so its check passes and nothing is logged.
    EXPECT_EQ(log.Count(Log::Level::ERROR), 0u);
}

TEST(GameEventParameterTest, ServiceKeysDefaultToTheKey) {
    GameEventParameter plain("stage", 3);
    EXPECT_EQ(plain.FirebaseKey, "stage");
    EXPECT_EQ(plain.FacebookKey, "stage");

    // An empty text is a key that was given and is kept as it is; only a missing one falls back to
    // the parameter's key. Event names behave differently, as a blank one falls back there.
    GameEventParameter empty("stage", 3, "", std::nullopt);
    EXPECT_EQ(empty.FirebaseKey, "");
    EXPECT_EQ(empty.FacebookKey, "stage");
    // The same address shows that WithValue changes the object in place and returns it, not a
    // changed copy.
    EXPECT_EQ(&empty.WithValue(4), &empty);
    EXPECT_EQ(empty.Value, ParameterValue(4));
}

}  // namespace
