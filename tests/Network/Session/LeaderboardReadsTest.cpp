/*
 * Checks the session's leaderboard, presence and username calls, and the board controller built on
 * them, against the loopback backend. The fixture seeds the backend and signs in before a test
 * body starts; each call then returns a task that completes only while frames are stepped. Results
 * are compared with what the backend recorded or stores, and scripted answers stand in for its own
 * replies to provoke failures. The later fixture puts a real lifetime board on top of the same
 * session.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Platform/Application.h"
#include "Network/Client/ApiException.h"
#include "Network/Leaderboards/LifetimeLeaderboardController.h"
#include "SessionTestFixture.h"

namespace Testing {
namespace {

using Level = Engine::Log::Level;
using Ondara::Panels::Leaderboard::Controller::LifetimeLeaderboardController;

class LeaderboardReadsTest : public SessionTest {
protected:
    LeaderboardReadsTest() {
        backend.WithState([](BackendState& state) {
            // Both clock functions return constants, so the backend's time does not depend on when
            // the test runs.
            state.SetClock([] { return std::string("2021-06-15T14:05:09+00:00"); }, [] { return 0.0; });
            return state.AddRankedAccounts(150);
        });
        // The session starts after the seeding, so the 150 players are there before it signs in.
        Start();
        // EXPECT rather than ASSERT, because the fatal macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    }

public:
    // Public because the lambdas of the failure table call it through a LeaderboardReadsTest
    // reference, which protected access from the derived test class does not allow.
    template <typename T>
    T Await(Engine::Task<T> task) {
        // Frames have to run for the answer to be delivered; blocking on the task here would never
        // complete it.
        RunUntil([&] { return task.IsCompleted(); }, 10);
        EXPECT_TRUE(task.IsCompleted());
        // GetResult rethrows the exception of a faulted task, so this suits only calls expected to
        // succeed or to report failure as an empty value.
        return task.GetResult();
    }
};

TEST_F(LeaderboardReadsTest, BoardsOwnEntriesAndPresencesComeFromTheBackend) {
    const auto lifetime = Await(session->GetLifetimeLeaderboard());
    ASSERT_TRUE(lifetime.has_value());
    ASSERT_EQ(lifetime->size(), 100u);
    for (std::size_t i = 0; i < lifetime->size(); ++i) EXPECT_EQ((*lifetime)[i].Ranking, static_cast<double>(i));
    const RecordedRequest page = Requests("GET", "/leaderboard/lifetime").back();
    // Only the first page is asked for, which is why 150 ranked players yield 100 entries.
    EXPECT_EQ(page.query, "offset=0&limit=100");

    const auto planet = Await(session->GetPlanetLeaderboard(3));
    ASSERT_TRUE(planet.has_value());
    EXPECT_FALSE(planet->empty());
    for (const auto& entry : *planet) EXPECT_EQ(entry.Planet, 3);
    EXPECT_EQ(Count("GET", "/leaderboard/planet/3"), 1u);
    // The player has uploaded nothing yet, so has no place.
    EXPECT_FALSE(Await(session->GetPlanetRanking(3)).has_value());
    // The empty result came from the backend's answer and not from a shortcut: one request did go
    // out.
    EXPECT_EQ(Count("GET", "/leaderboard/planet/3/me"), 1u);

    const auto presences = Await(session->GetPresences({4, 1, 2}));
    ASSERT_TRUE(presences.has_value());
    ASSERT_EQ(presences->size(), 3u);
    // The ids are written as doubles and in the order given, neither sorted nor regrouped.
    EXPECT_EQ(Requests("POST", "/presences/getMultiple").back().body, R"({"ids":[4.0,1.0,2.0]})");
    EXPECT_EQ((*presences)[0].User_id, 4);
    EXPECT_TRUE((*presences)[0].Is_online);   // seeded online
    EXPECT_FALSE((*presences)[2].Is_online);  // seeded offline
}

TEST_F(LeaderboardReadsTest, AFailedReadLogsItsLineAndYieldsNone) {
    // The function tells whether the read yielded a value. A failed presence read is logged as
    // INFO, the four leaderboard reads as ERROR. The five lines differ, so a match cannot stem
    // from an earlier entry even though the log is kept through the loop.
    const struct {
        const char* method;
        const char* path;
        std::function<bool(NetworkManager&, LeaderboardReadsTest&)> read;
        Level level;
        const char* line;
    } cases[] = {
        {"GET", "/leaderboard/lifetime", [](NetworkManager& s, auto& t) { return t.Await(s.GetLifetimeLeaderboard()).has_value(); },
         Level::ERROR, "[NetworkManager] An error occured while getting lifetime leaderboard. Error: "},
        {"GET", "/leaderboard/lifetime/me", [](NetworkManager& s, auto& t) { return t.Await(s.GetLifetimeRanking()).has_value(); },
         Level::ERROR, "[NetworkManager] An error occured while getting lifetime ranking. Error: "},
        {"GET", "/leaderboard/planet/2", [](NetworkManager& s, auto& t) { return t.Await(s.GetPlanetLeaderboard(2)).has_value(); },
         Level::ERROR, "[NetworkManager] An error occured while getting planet leaderboard. Error: "},
        {"GET", "/leaderboard/planet/2/me", [](NetworkManager& s, auto& t) { return t.Await(s.GetPlanetRanking(2)).has_value(); },
         Level::ERROR, "[NetworkManager] An error occured while getting planet ranking. Error: "},
        {"POST", "/presences/getMultiple", [](NetworkManager& s, auto& t) { return t.Await(s.GetPresences({1})).has_value(); },
         Level::INFO, "[NetworkManager] An error occured while getting presences. Error: "},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path);
        backend.Script(entry.method, entry.path, BackendAnswer::Text(500, "down"));
        EXPECT_FALSE(entry.read(*session, *this));
        EXPECT_TRUE(log.Contains(entry.level, entry.line));
        // A script stays in force until cleared.
        backend.ClearScripts();
    }
}

TEST_F(LeaderboardReadsTest, AUsernameIsKeptOnlyWhenTheBackendTakesIt) {
    // Not passed to Await, whose GetResult would throw out of the test before the fault could be
    // examined.
    auto refused = session->UpdateUsername("no spaces allowed");
    RunUntil([&] { return refused.IsCompleted(); }, 10);
    ASSERT_TRUE(refused.IsFaulted());
    try {
        // The task is known to be faulted, so this throws and the checks below are reached. An
        // exception of another type is not caught and fails the test.
        refused.GetResult();
    } catch (const Ondara::Network::Client::ApiException& error) {
        EXPECT_EQ(error.StatusCode, 400);
        EXPECT_NE(error.Response.value_or("").find("Invalid username"), std::string::npos);
    }
    EXPECT_FALSE(session->User->Username.has_value());

    // The name has a letter outside ASCII, which must survive the JSON body, the backend and the
    // session's own copy unchanged.
    Await(session->UpdateUsername("Jürgen_7"));
    EXPECT_EQ(session->User->Username, "Jürgen_7");
    const auto sent = nlohmann::json::parse(Requests("PATCH", "/users/me").back().body);
    EXPECT_EQ(sent.value("username", ""), "Jürgen_7");
    // A field that is not being changed is left out of the body.
    EXPECT_FALSE(sent.contains("region"));
    const auto stored = backend.WithState([](BackendState& state) {
        return state.FindByDevice(Engine::Application::deviceUniqueIdentifier())->username;
    });
    EXPECT_EQ(stored, "Jürgen_7");
}

TEST(LeaderboardUserIdTest, IdsOutOfRangeSaturateInsteadOfWrapping) {
    using Ondara::Panels::Leaderboard::Controller::LeaderboardController;
    const struct {
        double id;
        int expected;
    } cases[] = {
        {12, 12}, {12.7, 12}, {-3.5, -3}, {2147483646, 2147483646}, {3.0e9, 2147483647}, {1.0e300, 2147483647},
        {-3.0e9, -2147483647 - 1}, {std::numeric_limits<double>::quiet_NaN(), -2147483647 - 1},
    };
    for (const auto& entry : cases) EXPECT_EQ(LeaderboardController::ToUserId(entry.id), entry.expected) << entry.id;
}

class LeaderboardBoardLoadTest : public LeaderboardReadsTest {
protected:
    // Created on first use and then reused. The new component begins its first load without being
    // told, so answers scripted for that load must be set before this is called.
    LifetimeLeaderboardController* Board() {
        if (board == nullptr) board = Engine::GameObject::Create("Board")->AddComponent<LifetimeLeaderboardController>();
        return board;
    }
    std::size_t ErrorLines() const {
        std::size_t count = 0;
        // The prefix stops after "lifetime" so that it matches both the leaderboard line and the
        // ranking line.
        for (const auto& line : log.Lines()) count += line.level == Level::ERROR && line.text.find("[NetworkManager] An error occured while getting lifetime") == 0;
        return count;
    }
    LifetimeLeaderboardController* board = nullptr;
};

TEST_F(LeaderboardBoardLoadTest, AnIdOutOfRangeMatchesNoPresence) {
    // The id 3.0e9 does not fit an int and becomes 2147483647 in the row and in the presence
    // request. The presence comes back with 3.0e9, which equals no row's id, so that row stays
    // offline although the answer says online. Id 2 fits and matches.
    backend.Script("GET", "/leaderboard/lifetime",
                   BackendAnswer::Json(200, R"({"start":0,"stop":1,"entries":[{"userId":3.0e9,"ranking":0,"score":5},)"
                                            R"({"userId":2,"ranking":1,"score":4,"username":"Vega#2","region":"jp"}]})"));
    backend.Script("POST", "/presences/getMultiple",
                   BackendAnswer::Json(201, R"({"presences":[{"is_online":true,"user_id":3.0e9},{"is_online":true,"user_id":2}]})"));
    LifetimeLeaderboardController* loaded = Board();
    // The online flags are read as soon as the second row appears, so the board must have merged
    // the presences before it publishes its rows.
    ASSERT_TRUE(RunUntil([&] { return loaded->panelData.size() == 2; }, 5));
    EXPECT_EQ(loaded->panelData[0].UserId, 2147483647);
    EXPECT_FALSE(loaded->panelData[0].IsOnline);
    EXPECT_TRUE(loaded->panelData[1].IsOnline);
    EXPECT_EQ(loaded->panelData[1].Username, "Vega#2");
    EXPECT_EQ(Requests("POST", "/presences/getMultiple").back().body, R"({"ids":[2147483647.0,2.0]})");
}

TEST_F(LeaderboardBoardLoadTest, WithTheBoardsDownEachLoadLogsTwoErrorsAndAsksNoPresence) {
    LifetimeLeaderboardController* loaded = Board();
    // The first load has to be over before the failures are scripted and the counts taken.
    // IsInitializing can be false before a load has begun, hence the check of the rows as well.
    ASSERT_TRUE(RunUntil([&] { return !loaded->IsInitializing() && loaded->panelData.size() == 100; }, 5));
    for (const char* path : {"/leaderboard/lifetime", "/leaderboard/lifetime/me"}) backend.Script("GET", path, BackendAnswer::Text(503, "down"));
    const std::size_t presences = Count("POST", "/presences/getMultiple");
    const std::size_t errors = ErrorLines();
    auto load = loaded->InitializeData();
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }, 5));
    // One line for the list and one for the own ranking: the failure of one read does not stop the
    // other.
    EXPECT_EQ(ErrorLines(), errors + 2);
    // Without a list there are no ids to ask about.
    EXPECT_EQ(Count("POST", "/presences/getMultiple"), presences);
    EXPECT_EQ(loaded->panelData.size(), 100u) << "the rows shown before stay";
}

}  // namespace
}  // namespace Testing
