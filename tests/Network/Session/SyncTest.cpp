/*
 * Checks the repeating sync that follows the start-up chain, using the same session and loopback
 * backend as the start-up tests. Twenty seconds of game time after the data has loaded, a pass
 * uploads the local save, then asks for the leaderboard update, the heartbeat and the server time.
 * Tests sign in first, step to just before or after a pass is due, and compare request counts, log
 * lines and the stored save.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/Application.h"
#include "Foundation/Storage/DataParser.h"
#include "Foundation/Storage/LocalData.h"
#include "SessionTestFixture.h"

namespace Testing {
namespace {

using Level = Engine::Log::Level;
using Ondara::Storage::LocalData;
using Ondara::Storage::LocalDatabase;

class SyncTest : public SessionTest {
protected:
    // The save manager and the fixed clock are in place before a test starts the session, because
    // the chain already reads the server time and writes the first join date from it.
    SyncTest() {
        Engine::GameObject::Create("SaveManager")->AddComponent<Ondara::SaveManagerScript>();
        backend.WithState([](BackendState& state) {
            state.SetClock([] { return std::string("2021-06-15T14:05:09+02:00"); }, [] { return 0.0; });
        });
    }
    void StartSignedIn() {
        Start();
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(RunUntil([&] { return session->IsDataLoaded; }, 5));
    }
    std::optional<std::string> CloudSave() {
        return backend.WithState([](BackendState& state) {
            // The account is read without a null check, so this may be called only once the device
            // has an account, that is after StartSignedIn.
            return state.FindByDevice(Engine::Application::deviceUniqueIdentifier())->cloudSave;
        });
    }
};

TEST_F(SyncTest, TheFirstUploadComesTwentySecondsOfGameTimeAfterTheDataLoaded) {
    StartSignedIn();
    LocalDatabase::Instance->Set(LocalData::Money, std::string("1234"));
    Run(10);
    engine.SetTimeScale(0);  // a paused game holds the wait
    Run(30);
    EXPECT_EQ(Count("POST", "/cloudsave/me"), 0u);
    engine.SetTimeScale(1);
    // Game time is now 10 + 9.5 = 19.5 s, as the paused 30 s do not count. The next second carries
    // it past 20 s.
    Run(9.5);
    EXPECT_EQ(Count("POST", "/cloudsave/me"), 0u);
    Run(1);
    ASSERT_EQ(Count("POST", "/cloudsave/me"), 1u);
    const std::optional<std::string> save = CloudSave();
    ASSERT_TRUE(save.has_value());
    // The upload has to be exactly the JSON of the registered keys; the line after it shows that
    // the money set before the pass is among them.
    EXPECT_EQ(*save, Ondara::Storage::DataParser::StoredKeysToJson(LocalDatabase::Instance->RegisteredKeys()));
    EXPECT_NE(save->find(R"("money":"1234")"), std::string::npos);
    EXPECT_EQ(Count("GET", "/leaderboard/update"), 1u);
    EXPECT_EQ(Count("GET", "/presences/me/heartbeat"), 1u);
    EXPECT_EQ(Count("GET", "/getdbtime"), 2u);  // the chain's and the pass's
    EXPECT_TRUE(log.Contains(Level::INFO, "[NetworkManager] User data successfully updated in database!"));
    Run(20);
    EXPECT_EQ(Count("POST", "/cloudsave/me"), 2u);
}

TEST_F(SyncTest, AFailedStepDecidesWhatElseThePassSends) {
    // An upload that fails ends the pass: no leaderboard, no heartbeat, no success line. A bare
    // 200 is such a failure too. A failed leaderboard or heartbeat is logged as an error, but the
    // pass still reaches its end. The heartbeats column counts requests sent, so it is 1 even
    // where the heartbeat itself fails.
    const struct {
        const char* method;
        const char* path;
        int status;
        std::size_t heartbeats;
        Level level;
        const char* line;
    } cases[] = {
        {"POST", "/cloudsave/me", 200, 0, Level::INFO, "[NetworkManager] An API error occured while updating database! Error: "},
        {"POST", "/cloudsave/me", 500, 0, Level::INFO, "[NetworkManager] An API error occured while updating database! Error: "},
        {"GET", "/leaderboard/update", 500, 1, Level::ERROR, "[NetworkManager] Couldn't update leaderboard! Error: "},
        {"GET", "/presences/me/heartbeat", 500, 1, Level::ERROR, "[NetworkManager] Couldn't send heartbeat! Error: "},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.path) + " " + std::to_string(entry.status));
        backend.ClearScripts();
        StartSignedIn();
        // Scripted after the sign-in, so the chain has run undisturbed and the pass is the first
        // to meet the failure.
        backend.Script(entry.method, entry.path, BackendAnswer::NoContent(entry.status));
        const std::size_t leaderboard = Count("GET", "/leaderboard/update");
        const std::size_t heartbeats = Count("GET", "/presences/me/heartbeat");
        // Holds the number of log lines so far. The search below begins there, so a success line
        // from an earlier row is not taken for this one's.
        const std::size_t successes = log.Lines().size();
        Run(20.5);
        EXPECT_TRUE(log.Contains(entry.level, entry.line));
        const bool uploaded = std::string(entry.path) != "/cloudsave/me";
        EXPECT_EQ(Count("GET", "/leaderboard/update") - leaderboard, uploaded ? 1u : 0u);
        EXPECT_EQ(Count("GET", "/presences/me/heartbeat") - heartbeats, entry.heartbeats);
        bool passEnded = false;
        const auto lines = log.Lines();
        for (std::size_t i = successes; i < lines.size(); ++i) {
            passEnded = passEnded || lines[i].text == "[NetworkManager] User data successfully updated in database!";
        }
        EXPECT_EQ(passEnded, uploaded);
        // The next row starts its own session, which needs this one gone first.
        Engine::Destroy(session->gameObject());
        Run(0.1);
    }
}

TEST_F(SyncTest, TheFirstJoinDateIsWrittenOnceFromTheServerTime) {
    StartSignedIn();
    // The time is stored as the server wrote it: 14:05:09 with an offset of +02:00 stays 14:05:09
    // and is not turned into 12:05:09.
    EXPECT_EQ(LocalDatabase::Instance->GetString(LocalData::FirstJoinDate), "06/15/2021 14:05:09");
    EXPECT_EQ(session->DatabaseDate, Engine::DateTime(2021, 6, 15, 14, 5, 9));
    backend.WithState([](BackendState& state) {
        state.SetClock([] { return std::string("2022-01-02T03:04:05Z"); }, [] { return 0.0; });
    });
    // Long enough for one pass, which asks for the time again. The session's date follows the new
    // clock, while the stored join date stays.
    Run(21);
    EXPECT_EQ(session->DatabaseDate, Engine::DateTime(2022, 1, 2, 3, 4, 5));
    EXPECT_EQ(LocalDatabase::Instance->GetString(LocalData::FirstJoinDate), "06/15/2021 14:05:09");
}

TEST_F(SyncTest, PassesNeverOverlap) {
    StartSignedIn();
    BackendAnswer slow = BackendAnswer::NoContent(202);
    slow.delayMilliseconds = 5000;  // released when the backend stops
    backend.Script("POST", "/cloudsave/me", slow);
    // Stops half a second before the pass is due, so the count taken next does not include its
    // upload.
    Run(19.5);
    const std::size_t before = backend.requestCount();
    // A minute of game time while the upload hangs: no second pass starts.
    for (int i = 0; i < 60 * 60; ++i) engine.Step();
    ASSERT_TRUE(backend.WaitForRequests(before + 1, std::chrono::seconds(5)));
    EXPECT_EQ(Count("POST", "/cloudsave/me"), 1u);
    // The leaderboard request waits for the upload's answer, which has not come.
    EXPECT_EQ(Count("GET", "/leaderboard/update"), 0u);
}

TEST_F(SyncTest, ASceneLoadStopsTheLoopAndTheNewRunStartsItsOwn) {
    StartSignedIn();
    Run(15);
    LoadOtherScene();  // the save manager goes with the old scene
    Engine::GameObject::Create("SaveManager")->AddComponent<Ondara::SaveManagerScript>();
    Run(10);
    EXPECT_EQ(Count("POST", "/cloudsave/me"), 0u);  // the old loop's pass was due at 20 s
    // The clock stands at 36 s. The new run began at 15 s, so its first pass was due at about 35
    // s; at 25 s neither loop had uploaded.
    Run(11);
    EXPECT_EQ(Count("POST", "/cloudsave/me"), 1u);
}

}  // namespace
}  // namespace Testing
