/*
 * Drives the analytics host components and purchase listeners through a headless engine and checks
 * what reaches the recording services. A host is added to a fresh game object, the engine is
 * stepped, run or paused, and the recorded calls are compared with the expected ones. Several
 * tests add a second host of the same type to show which work is repeated and which object
 * survives as Instance. Two plain tests need no engine: one parses settings, the other converts
 * prices.
 */
#include <cmath>
#include <limits>

#include "Foundation/Analytics/AnalyticsFixture.h"
#include "Foundation/Analytics/Hosts/AnalyticsFacebook.h"
#include "Foundation/Analytics/Hosts/AnalyticsHostSettings.h"
#include "Foundation/Analytics/Hosts/AppsFlyerObjectScript.h"
#include "Foundation/Analytics/Hosts/GameAnalyticsManager.h"
#include "Foundation/Analytics/Hosts/GameplayTimeTracker.h"
#include "Foundation/Analytics/Purchases/AppsflyerPurchaseListener.h"
#include "Foundation/Analytics/Purchases/FacebookPurchaseListener.h"
#include "Foundation/Analytics/Purchases/FirebasePurchaseListener.h"
#include "Foundation/Analytics/Purchases/GameAnalyticsPurchaseListener.h"

namespace Testing {

using namespace Ondara::Analytics;
using Ondara::Storage::LocalData;

class AnalyticsHostsTest : public AnalyticsTest {
protected:
    // Work a host does on waking runs inside this call, so its effects can be checked straight
    // after it. Work that belongs to the first frame waits for the next engine.Step(), which
    // leaves room to set fields on the returned host.
    template <class T>
    T* Add(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> events;
        for (const auto& call : analytics.progression->calls) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. It drops the other kinds of report that share the list, such as
            // progression or business lines.
            if (call.rfind("design ", 0) == 0) events.push_back(call);
        }
        return events;
    }
};

TEST_F(AnalyticsHostsTest, AttributionStartsBeforeTheFirstFrameWithItsSettingsAndLogsItsCallbacks) {
    auto* host = Add<AppsFlyerObjectScript>("AppsFlyerObject");
    host->devKey = "KEY";
    host->appID = "123";
    host->isDebug = true;
    // Nothing may be recorded yet: the three fields were set after the component was added, and
    // they count only because the start waits for the first step.
    EXPECT_TRUE(analytics.attribution->steps.empty());
    engine.Step();
    EXPECT_EQ(analytics.attribution->steps, (std::vector<std::string>{"debug on", "init KEY 123 with callbacks", "start"}));

    auto* listener = analytics.attribution->listener;
    // The host registers itself as the listener, so the four callbacks below run its own code,
    // which writes one prefixed log line for each.
    ASSERT_EQ(listener, host);
    listener->onConversionDataSuccess("data");
    listener->onConversionDataFail("no data");
    listener->onAppOpenAttribution("link");
    listener->onAppOpenAttributionFailure("no link");
    EXPECT_EQ(analytics.attribution->logLines,
              (std::vector<std::string>{"didReceiveConversionData: data", "didReceiveConversionDataWithError: no data",
                                        "onAppOpenAttribution: link", "onAppOpenAttributionFailure: no link"}));

    // A later host removes itself before it starts anything.
    auto* second = Add<AppsFlyerObjectScript>("AppsFlyerObject");
    engine.Step();
    EXPECT_EQ(AppsFlyerObjectScript::Instance, host);
    // Compares addresses only. The second host has removed itself by now, so the pointer must not
    // be dereferenced.
    EXPECT_NE(AppsFlyerObjectScript::Instance, second);
    EXPECT_EQ(analytics.attribution->steps.size(), 3u);
}

TEST_F(AnalyticsHostsTest, AttributionWithoutConversionCallbacksPassesNoListener) {
    Add<AppsFlyerObjectScript>("AppsFlyerObject")->getConversionData = false;
    engine.Step();
    EXPECT_EQ(analytics.attribution->steps, (std::vector<std::string>{"debug off", "init   without callbacks", "start"}));
    EXPECT_EQ(analytics.attribution->listener, nullptr);
}

TEST(AnalyticsHostSettingsTest, ReadsTheHostsKeysFromConfiguration) {
    const AnalyticsHostSettings read = AnalyticsHostSettings::Parse(
        R"({"appsFlyer": {"devKey": "Kz7mQe2LwN9vTr4HsC8xUd", "appID": "1234567890", "isDebug": true, "getConversionData": false}})");
    EXPECT_EQ(read.appsFlyerDevKey, "Kz7mQe2LwN9vTr4HsC8xUd");
    EXPECT_EQ(read.appsFlyerAppId, "1234567890");
    EXPECT_TRUE(read.appsFlyerIsDebug);
    EXPECT_FALSE(read.appsFlyerGetConversionData);

    LogCapture log;
    // Parsing bad input does not fail: it falls back to the defaults, where conversion data is on
    // and debug is off. Three inputs give four warnings in all, as the last one holds two values
    // of the wrong type.
    for (const char* broken : {"not json", "[]", R"({"appsFlyer": {"devKey": 5, "isDebug": "yes"}})"}) {
        const AnalyticsHostSettings defaults = AnalyticsHostSettings::Parse(broken);
        EXPECT_EQ(defaults.appsFlyerDevKey, "") << broken;
        EXPECT_FALSE(defaults.appsFlyerIsDebug) << broken;
        EXPECT_TRUE(defaults.appsFlyerGetConversionData) << broken;
    }
    EXPECT_EQ(log.Count(Engine::Log::Level::WARNING), 4u);

    // The shipped configuration is well formed.
    AnalyticsHostSettings::Load();
    // The same capture is still running, so an unchanged count of 4 shows that loading added no
    // warning.
    EXPECT_EQ(log.Count(Engine::Log::Level::WARNING), 4u);
}

TEST_F(AnalyticsHostsTest, SocialServiceIsStartedOnceAndEveryHostAndResumeReportsAnActivation) {
    // Holds the service between the request and its completion, so that the test can act in that
    // gap and finish it by hand with CompleteInit().
    analytics.appEvents->initialized = false;
    analytics.appEvents->completeInit = false;
    auto* host = Add<AnalyticsFacebook>("AnalyticsFacebook");
    EXPECT_EQ(analytics.appEvents->initCalls, 1);
    EXPECT_TRUE(host->fbInitCalled);
    EXPECT_EQ(analytics.appEvents->activations, 0);

    // Resumed while initialisation is still under way: it is not asked for again.
    engine.runtime().SendApplicationPause(true);
    engine.runtime().SendApplicationPause(false);
    EXPECT_EQ(analytics.appEvents->initCalls, 1);
    EXPECT_EQ(analytics.appEvents->activations, 0);

    analytics.appEvents->CompleteInit();
    EXPECT_EQ(analytics.appEvents->activations, 1) << "the activation waits for the initialisation";
    engine.runtime().SendApplicationPause(true);
    EXPECT_EQ(analytics.appEvents->activations, 1) << "nothing on pause";
    engine.runtime().SendApplicationPause(false);
    EXPECT_EQ(analytics.appEvents->activations, 2);

    // A second host destroys its own object but still reports an activation.
    const Engine::Ref<Engine::GameObject> second = Add<AnalyticsFacebook>("AnalyticsFacebook")->gameObject();
    engine.Step();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(AnalyticsFacebook::Instance, host);
    // One activation came from the completed initialisation, one from the resume and the third
    // from this host. The service is already up, so the number of init calls stays at 1.
    EXPECT_EQ(analytics.appEvents->activations, 3);
    EXPECT_EQ(analytics.appEvents->initCalls, 1);
}

TEST_F(AnalyticsHostsTest, ProgressionServiceIsInitialisedByEveryHostThatWakes) {
    auto* host = Add<GameAnalyticsManager>("GameAnalyticsManager");
    EXPECT_EQ(analytics.progression->initializeCalls, 1);
    const Engine::Ref<Engine::GameObject> second = Add<GameAnalyticsManager>("GameAnalyticsManager")->gameObject();
    engine.Step();
    EXPECT_FALSE(second.IsAlive());
    // The second host is destroyed as a duplicate, yet it has made its own initialise call first,
    // which brings the count to 2.
    EXPECT_EQ(analytics.progression->initializeCalls, 2);
    EXPECT_EQ(GameAnalyticsManager::Instance, host);
}

TEST_F(AnalyticsHostsTest, PlayTimeMarksFireOncePerInstallationFromTheStoredCount) {
    // The count grows by one for each second of game time, and a mark fires only when the count
    // lands on it exactly. From 449, 52 seconds lead to 501 and pass 450 and 500. From 14.5 the
    // count goes to 15.5, so 15 never fires. At 1000 and above it neither grows nor reports, which
    // is why 999 stops at 1000 after 10 seconds. Text that is not a number counts from zero.
    const struct {
        const char* stored;
        double seconds;
        std::vector<std::string> marks;
        std::string storedAfter;
    } cases[] = {
        {"449", 52, {"design GameplayTime 450", "design GameplayTime 500"}, "501"},
        {"", 16, {"design GameplayTime 15"}, "16"},
        {"999", 10, {"design GameplayTime 1000"}, "1000"},
        {"1000", 10, {}, "1000"},
        {"1200.5", 10, {}, "1200.5"},
        {"14.5", 10, {}, "24.5"},
        {"not a number", 16, {"design GameplayTime 15"}, "16"},
    };
    for (const auto& c : cases) {
        analytics.progression->calls.clear();
        database->Set(LocalData::GameplayTime, std::string(c.stored));
        auto* tracker = Add<GameplayTimeTracker>("GameplayTimeTracker");
        engine.RunFor(c.seconds);
        EXPECT_EQ(DesignEvents(), c.marks) << c.stored;
        EXPECT_EQ(database->GetString(LocalData::GameplayTime), c.storedAfter) << c.stored;
        // Each case needs a fresh tracker that starts from its own stored value; one left alive
        // would go on counting into the next case.
        Engine::Destroy(tracker->gameObject());
        engine.Step();
    }
    // Game time stopped, the count stands still.
    database->Set(LocalData::GameplayTime, std::string("20"));
    Add<GameplayTimeTracker>("GameplayTimeTracker");
    // One increment still comes without game time passing, from 20 to 21. The next would need a
    // second of scaled time, which the 30 seconds run here do not give.
    engine.SetTimeScale(0);
    engine.RunFor(30);
    EXPECT_EQ(database->GetString(LocalData::GameplayTime), "21");
}

TEST(GameAnalyticsPurchaseListenerTest, ReportsThePriceInHundredthsRoundedHalfToEven) {
    // Ties go to the even neighbour: 0.125 is 12.5 hundredths and gives 12, while 0.135 is 13.5
    // and gives 14. 1.005 lies slightly below its decimal value as a double, so it gives 100. The
    // largest result is 2147483647, the 32-bit limit; one hundredth more, or NaN, gives no amount
    // at all.
    const struct {
        double price;
        std::optional<std::int32_t> amount;
    } cases[] = {
        {0.99, 99},           {4.99, 499},          {0, 0},
        {1.005, 100},         {0.125, 12},          {0.135, 14},
        {-0.99, -99},         {0.004, 0},           {21474836.47, 2147483647},
        {21474836.48, std::nullopt}, {1e12, std::nullopt}, {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ondara::IAP::GameAnalytics::GameAnalyticsPurchaseListener::AmountInHundredths(c.price), c.amount) << c.price;
    }
}

TEST_F(AnalyticsHostsTest, OnlyTheProgressionListenerReportsAPurchase) {
    Ondara::IAP::GameAnalytics::GameAnalyticsPurchaseListener().TrackPurchase("gems_pack", "T-1", 0.99, "USD", "receipt");
    Ondara::IAP::AppsFlyer::AppsflyerPurchaseListener().TrackPurchase("gems_pack", "T-1", 0.99, "USD", "receipt");
    Ondara::IAP::Facebook::FacebookPurchaseListener().TrackPurchase("gems_pack", 0.99, "USD");
    Ondara::IAP::Firebase::FirebasePurchaseListener().TrackPurchase("gems_pack", 0.99, "USD");
    EXPECT_EQ(analytics.progression->calls, (std::vector<std::string>{"business USD 99 gems_pack gems_pack gems_pack"}));
    EXPECT_TRUE(analytics.eventAnalytics->calls.empty());
    EXPECT_TRUE(analytics.appEvents->calls.empty());
    EXPECT_TRUE(analytics.attribution->calls.empty());

    // 3e7 is 3000000000 hundredths, more than 32 bits can hold, so the purchase is not sent and an
    // error naming the product is logged. The call count stays at 1 from the purchase above.
    Ondara::IAP::GameAnalytics::GameAnalyticsPurchaseListener().TrackPurchase("vault", "T-2", 3e7, "USD", "");
    EXPECT_EQ(analytics.progression->calls.size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, "vault"));
}

}  // namespace Testing
