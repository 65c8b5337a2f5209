/*
 * Starts the game scene against the loopback backend, changes the game's state, and reads the
 * recorded requests to see which reminders were scheduled or withdrawn. One table pairs kinds of
 * reminder with the time each is due, another lists conditions under which nothing goes out, and
 * the remaining tests cover the request's content, the return to the game and the reminder switch.
 * StartGame has to run before a case's callbacks, because they reach through Instance pointers
 * into the running scene. Every trigger is followed by a short run of frames, so the answers are
 * in before the requests are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Economy/Silo/GameSiloManager.h"
#include "Economy/Views/PushNotificationView.h"
#include "LiveOps/Boosts/Boost.h"
#include "Network/Push/LocalNotification.h"
#include "PushFixture.h"
#include "World/Turret/BoostManagement.h"

namespace Testing {
namespace {

using Ondara::PushNotificationManager;

// The clock of the tests stands at 2026-12-18 12:00:00 UTC.
struct KindCase {
    const char* name;
    // Runs after StartGame and before the trigger. It is a callback because the table is built at
    // registration, when no scene exists yet.
    std::function<void()> arrange;
    std::function<void()> act;  // none: the player leaves the game
    const char* key;
    // Compared with the time of the first POST for the key. ScheduledTime gives no value when
    // there is none, so an unscheduled kind matches an empty optional.
    std::optional<std::string> time;  // none: not scheduled
};

// The helpers are public and static so that the table's lambdas, which are not members of the
// fixture, can call them.
class PushKindTest : public PushTest, public ::testing::WithParamInterface<KindCase> {
public:
    // Colonies holding P astronauts of C places, r = 0.8 and one astronaut every a = 2 s.
    static void Colonies(double population, double capacity) {
        // With the ratio at 0.8, a capacity of 100 gives a threshold of 80. From 40 astronauts,
        // the 40 still to come at one every 2 s take 80 s, hence 12:01:20 in the table. A
        // population of 85 is already past 80, so nothing is due.
        Ondara::ResearchManager::Instance->fEachMiningSiteAddsAstronautByValue = 30;
        Ondara::AnimalCreator* wallet = Ondara::AnimalCreator::Instance;
        wallet->houseNum = 1;
        wallet->cloningRateMultiplier = 1;
        wallet->dangerousPopulationToCapacityRatio = 0.8f;
        Ondara::EpicResearchManager::Instance->cAstroRefreshByRate = 1;
        auto& slot = Ondara::GameColoniesManager::Instance->GetColony(0);
        slot.colonyPopulation = population;
        if (capacity > 0) {
            // Reached through colonySpec, so the new capacity belongs to the spec this colony
            // points to, not to the slot itself.
            slot.colonySpec->colonyCapacity = capacity;
        } else {
            slot.colonyLevel = 0;  // no colony built
        }
    }
    // secondsLeft may hold a fraction. The table passes 125.9 and expects 12:02:05, so the due
    // time drops the fraction instead of rounding up to 126 s.
    static void RunBoost(const char* name, double secondsLeft) {
        auto* boosts = Ondara::Boosts::BoostManager::Instance;
        boosts->ActivateBoost(boosts->GetBoostByName(name), false, secondsLeft);
    }
};

TEST_P(PushKindTest, EachKindIsDueAtItsTime) {
    const KindCase& c = GetParam();
    StartGame();
    c.arrange();
    // An empty std::function tests false, which selects leaving the game as the trigger. Focus
    // runs its own 0.2 s of frames, so only the other branch needs a Run.
    if (c.act) {
        c.act();
        Run(0.2);
    } else {
        Focus(false);
    }
    EXPECT_EQ(ScheduledTime(c.key), c.time);
}

// Due times count from 12:00:00. The turret case stores a counter of 1 before claiming the reward,
// and both it and the daily reward expect the same hour on the next day. The test's name comes
// from the case's name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PushKindTest,
    ::testing::Values(
        KindCase{"SolarPanels",
                 [] {
                     // The expected 16:00 is 240 minutes on, which fits 3 silos at 60 + 20 minutes
                     // each. The test further down with a single silo and no such increase expects
                     // 60 minutes.
                     Ondara::GameSiloManager::Instance->siloLevel = 3;
                     Ondara::EpicResearchManager::Instance->hSiloSavingTimeIncreaseByValueAsPerSilo = 20;
                 },
                 {}, "solar_panels_empty", "2026-12-18T16:00:00.0000000Z"},
        KindCase{"ColoniesBelowTheRatio", [] { PushKindTest::Colonies(40, 100); }, {}, "colonies_are_almost_full",
                 "2026-12-18T12:01:20.0000000Z"},
        KindCase{"ColoniesPastTheRatio", [] { PushKindTest::Colonies(85, 100); }, {}, "colonies_are_almost_full",
                 std::nullopt},
        KindCase{"NoColonyBuilt", [] { PushKindTest::Colonies(0, 0); }, {}, "colonies_are_almost_full", std::nullopt},
        KindCase{"DoubleEarningInWholeSeconds", [] { PushKindTest::RunBoost(Ondara::Boosts::DOUBLE_EARNING, 125.9); }, {},
                 "double_earning_end", "2026-12-18T12:02:05.0000000Z"},
        KindCase{"NoDoubleEarning", [] {}, {}, "double_earning_end", std::nullopt},
        KindCase{"TurretsLastUse",
                 [] { Ondara::Storage::LocalDatabase::Instance->Set(Ondara::Storage::LocalData::TurretCounter, 1); },
                 [] { Ondara::BoostManagement::Instance->TurretGetReward(); }, "turret_ready",
                 "2026-12-19T12:00:00.0000000Z"},
        KindCase{"FastForwardReadyInThePast", [] {},
                 [] {
                     // A time two hours before the start goes out unchanged as 10:00. It is
                     // neither dropped nor moved up to the present.
                     Ondara::PushNotificationView::Instance->SetFastForwardReadyPushNotification(TestEngine::StartUtc().AddHours(-2));
                 },
                 "fast_forward_ready", "2026-12-18T10:00:00.0000000Z"},
        KindCase{"DailyReward", [] {},
                 [] { Ondara::PushNotificationView::Instance->SetDailyRewardReadyNotification(); }, "daily_reward_ready",
                 "2026-12-19T12:00:00.0000000Z"}),
    [](const ::testing::TestParamInfo<KindCase>& tested) { return std::string(tested.param.name); });

// The body is compared as exact text, so the order of the members and the seven decimals of the
// time are part of what is checked.
TEST_F(PushTest, ASchedulingCarriesTheSubscriptionKeyAndTimeWithTheSessionsToken) {
    StartGame();
    Ondara::GameSiloManager::Instance->siloLevel = 1;
    Focus(false);
    const std::vector<Sent> sent = SentRequests();
    // The kinds of a leave go out side by side: their order is the network's.
    const auto solar = std::find_if(sent.begin(), sent.end(), [](const Sent& one) { return one.key == "solar_panels_empty"; });
    ASSERT_NE(solar, sent.end());
    EXPECT_EQ(solar->body, R"({"onesignalId":"push-1","schedule":{"time":"2026-12-18T13:00:00.0000000Z","notificationKey":"solar_panels_empty"}})");
    EXPECT_EQ(solar->contentType, "application/json; charset=utf-8");
    // Covers whatever else the leave sent, not just the solar panel request.
    for (const Sent& one : sent) EXPECT_EQ(one.token, session->Token) << one.key;
    // The backend files a notification under the subscription id and the key, joined by a slash.
    // Finding it there shows that the request was accepted as well as sent.
    EXPECT_EQ(backend.WithState([](BackendState& state) { return state.scheduledNotifications().count("push-1/solar_panels_empty"); }),
              1u);
}

// The daily reward is scheduled first, so the backend holds one notification that the return must
// leave alone.
TEST_F(PushTest, ComingBackWithdrawsTheMarkedKindsInListOrderEachWithTheToken) {
    StartGame();
    PushNotificationManager::Instance->SetDailyRewardReadyNotification();
    Focus(false);
    Focus(true);
    std::vector<std::string> withdrawn;
    for (const Sent& sent : SentRequests()) {
        if (sent.method != "DELETE") continue;
        withdrawn.push_back(sent.key);
        EXPECT_EQ(sent.token, session->Token) << sent.key;
    }
    // The vector comparison checks both the set and the order. double_earning_end is in it
    // although no boost was started, so a kind is withdrawn whether or not it had been scheduled.
    EXPECT_EQ(withdrawn, (std::vector<std::string>{"solar_panels_empty", "colonies_are_almost_full", "double_earning_end"}));
    const auto left = backend.WithState([](BackendState& state) { return state.scheduledNotifications(); });
    ASSERT_EQ(left.size(), 1u) << "what a return does not make stale stays";
    EXPECT_EQ(left.begin()->first, "push-1/daily_reward_ready");
}

// What keeps a scheduling from going out at all.
struct GateCase {
    const char* name;
    std::optional<std::string> subscriptionId;
    bool signedIn;
    // May be empty, for cases where the arguments to StartGame already close the gate.
    std::function<void()> arrange;
    const char* logged;  // an error line, or null
};

class PushGateTest : public PushTest, public ::testing::WithParamInterface<GateCase> {};

// Tries both ways a scheduling can begin, leaving the game and a direct call for the daily reward,
// because the gate has to hold for each. SentRequests looks at the push path alone, so sign-in
// traffic does not count.
TEST_P(PushGateTest, NothingIsSent) {
    const GateCase& c = GetParam();
    StartGame(c.subscriptionId, c.signedIn);
    if (c.arrange) c.arrange();
    Focus(false);
    PushNotificationManager::Instance->SetDailyRewardReadyNotification();
    Run(0.2);
    EXPECT_TRUE(SentRequests().empty());
    if (c.logged != nullptr) {
        EXPECT_TRUE(log.Contains(Engine::Log::Level::ERROR, c.logged));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, PushGateTest,
    ::testing::Values(GateCase{"NoSubscriptionId", std::nullopt, true, {}, "ONESIGNAL ID IS NULL"},
                      GateCase{"NotSignedIn", std::string("push-1"), false, {}, nullptr},
                      GateCase{"RemindersOff", std::string("push-1"), true,
                               [] { Ondara::LocalNotification::Instance->reminderSetting = 0; }, nullptr}),
    [](const ::testing::TestParamInfo<GateCase>& tested) { return std::string(tested.param.name); });

// The flag is cleared after StartGame, which itself waits for it to be set and would otherwise
// fail.
TEST_F(PushTest, LeavingBeforeTheBoostsHaveLoadedSchedulesNothing) {
    StartGame();
    Ondara::Boosts::BoostManager::Instance->Initialized = false;
    Focus(false);
    EXPECT_TRUE(SentRequests().empty());
}

TEST_F(PushTest, SwitchingRemindersOffWithdrawsTheMarkedKinds) {
    StartGame();
    Focus(false);
    const std::size_t scheduled = SentRequests().size();
    // Without something scheduled, the check for an empty backend below would pass without proving
    // anything.
    ASSERT_GT(scheduled, 0u);
    Ondara::LocalNotification::Instance->SettingReminderButton(nullptr);
    Run(0.2);
    EXPECT_EQ(database->GetInt(Ondara::Storage::LocalData::ReminderSetting), 0);
    // The three extra requests are the withdrawals of the marked kinds, the same three that a
    // return to the game sends.
    EXPECT_EQ(SentRequests().size(), scheduled + 3);
    EXPECT_TRUE(backend.WithState([](BackendState& state) { return state.scheduledNotifications().empty(); }));
    Ondara::LocalNotification::Instance->SettingReminderButton(nullptr);
    EXPECT_EQ(database->GetInt(Ondara::Storage::LocalData::ReminderSetting), 1) << "a second press switches them back on";
}

}  // namespace
}  // namespace Testing
