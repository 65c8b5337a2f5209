/*
 * Checks the game application from the outside: how a command line becomes options, and what a
 * headless run leaves in memory and on disk. The first test calls the parser alone. The others
 * build a GameApp on a temporary data folder and drive it frame by frame, reaching the managers
 * through static Instance pointers once frames have run. Output files are read back after the
 * app's scope has ended and the log file has been closed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "App/GameApp.h"
#include "App/BadCommandLines.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Log.h"
#include "Engine/Time/Time.h"
#include "Foundation/Localization/NumberFormatter.h"
#include "Foundation/Panels/GameSceneManager.h"
#include "Engine/Scene/SceneManager.h"
#include "Foundation/SceneFlow/SceneHelper.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/TempDir.h"

namespace Ondara::App {
namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// search in the caller.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the arguments by value because argv needs writable characters. The pointers are collected
// after the program name is inserted, since the insertion moves the strings. One argument such as
// "--notification" thus arrives with an argc of 2.
bool Parse(std::vector<std::string> args, AppOptions& options, std::string& error) {
    args.insert(args.begin(), "ondara");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    return ParseArguments(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(GameAppArgumentsTest, ReadsTheHeadlessRunAndRefusesNonsense) {
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--seconds", "2.5", "--data-dir", "/tmp/x"}, options, error)) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_TRUE(options.backendUrl.empty());
    for (const char* url : {"https://api.example.org", "http://127.0.0.1:8080"}) {
        AppOptions backend;
        ASSERT_TRUE(Parse({"--backend", url}, backend, error)) << url << ": " << error;
        EXPECT_EQ(backend.backendUrl, url);
    }

    AppOptions opened;
    ASSERT_TRUE(Parse({"--notification", "meteor_shower"}, opened, error)) << error;
    EXPECT_EQ(opened.notificationReward, "meteor_shower");
    EXPECT_FALSE(Parse({"--notification"}, opened, error));

    // Both ends are accepted: 0, and 31536000, which is 365 days of 86400 seconds.
    for (const char* seconds : {"0", "31536000"}) {
        AppOptions limit;
        EXPECT_TRUE(Parse({"--seconds", seconds}, limit, error)) << seconds << ": " << error;
    }

    for (const auto& args : Testing::BadCommandLines()) {
        AppOptions ignored;
        EXPECT_FALSE(Parse(args, ignored, error)) << ::testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

TEST(GameAppHeadlessTest, ReachesTheGameSceneAndLeavesASaveAndALog) {
    Testing::TempDir data;
    {
        GameApp app({true, 3, data.path().string(), ""});
        Storage::LocalDatabase* store = nullptr;
        // One frame creates the key store, so a value can be planted before the game scene is
        // reached.
        app.runtime().Step(GameApp::FRAME_SECONDS);
        store = Storage::LocalDatabase::Instance;
        ASSERT_NE(store, nullptr);
        // This 2 is what the query on prefs.db must find after the app has gone.
        store->Set(Storage::LocalData::Map, 2);
        EXPECT_EQ(app.RunHeadless(3), 0);
        EXPECT_TRUE(SceneHelper::IsGameScene());
        EXPECT_EQ(Storage::LocalDatabase::Instance, store) << "the key store outlives the loading scene";
        ASSERT_NE(UI::Helpers::NumberFormatter::Instance, nullptr);
        // 2.5e9 lies in the billions, so the text must hold that word, which shows that the
        // formatter found its localized unit name.
        const std::string amount = UI::Helpers::NumberFormatter::Instance->FormatNumber(2.5e9, UI::Helpers::NumberFormatType::TYPE_0);
        EXPECT_NE(amount.find("BILLION"), std::string::npos) << amount;
        EXPECT_EQ(amount.find("Localization Error"), std::string::npos) << amount;
    }
    Engine::Log::CloseFile();

    EXPECT_NE(ReadFile(data / "game.log").find("Localization initialized!"), std::string::npos);
    // A new game reports its first start to the analytics services' local files.
    EXPECT_NE(ReadFile(data / "analytics_events.jsonl").find("\"first_start\""), std::string::npos);
    EXPECT_NE(ReadFile(data / "app_events.jsonl").find("\"first_start\""), std::string::npos);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = 'map'", -1, &query, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    // An int is stored under type 0, with its number in the value column.
    EXPECT_EQ(sqlite3_column_int(query, 0), 0);
    EXPECT_EQ(sqlite3_column_int(query, 1), 2);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

// game.log goes with bug reports: it names the data folder without the account's home.
TEST(GameAppHeadlessTest, TheLogNamesTheDataFolderWithTheHomeAsTilde) {
    Testing::TempDir home;
    const char* previous = std::getenv("HOME");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = previous != nullptr ? previous : "";
    // Must come before the app is built, which opens its log under this home.
    ASSERT_EQ(setenv("HOME", home.path().c_str(), 1), 0);
    {
        GameApp app({true, 0, (home / "save").string(), ""});
        app.Shutdown();
    }
    Engine::Log::CloseFile();
    // HOME belongs to the whole process, so it is put back for the tests that follow, and removed
    // again if it was not set before.
    if (previous != nullptr) {
        setenv("HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    const std::string log = ReadFile(home / "save" / "game.log");
    EXPECT_NE(log.find("data in ~/save"), std::string::npos) << log;
    // An empty log would pass this check as well; the check before it proves that there was text
    // to search.
    EXPECT_EQ(log.find(home.path().string()), std::string::npos) << log;
}

TEST(GameAppHeadlessTest, ANewPlayerAcceptsThePolicyAndTimeRunsAgain) {
    Testing::TempDir data;
    {
        GameApp app({true, 0, data.path().string(), ""});
        auto step = [&](double seconds) {
            // Counts 60 frames to a second and drops a fraction: 4 s are 240 frames, 0.1 s are 6.
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app.runtime().Step(GameApp::FRAME_SECONDS);
        };
        step(4);
        ASSERT_NE(GameSceneManager::Instance, nullptr);
        ASSERT_TRUE(GameSceneManager::Instance->CheckSceneOpen("policy"));
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "game time waits for the consent";

        step(1);  // the panel has slid in
        // Press and release are six frames apart, so the input code sees them as two events in
        // different frames.
        Engine::Input::SimulatePointerDown(270, 690);
        step(0.1);
        Engine::Input::SimulatePointerUp(270, 690);
        step(0.1);

        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Storage::LocalDatabase::Instance->GetInt(Storage::LocalData::Policy), 1);
        app.Shutdown();
    }
    Engine::Log::CloseFile();
}

}  // namespace
}  // namespace Ondara::App
