/*
 * Runs the game executable in child processes and judges it from outside: by exit code, by what it
 * printed and by the store it left on disk. The tests seed a folder, start a game on it and, where
 * a signal is to end it, first wait for a log line showing that it got far enough. The store is
 * opened again only after Wait has returned. Wait also reads both pipes to their end, so searches
 * for text from the last moments of a run belong after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Text/InvariantNumber.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

// The two points the tests wait for on standard error: the process is up, and a first copy of the
// game has been saved.
constexpr const char* STARTED = "[Ondara] Version";
constexpr const char* SAVED = "[SaveManagerScript] Game data saved.";

// A colony of ten that earns from the first frame, the consent given.
void SeedPlayingGame(const std::filesystem::path& folder) {
    // A local object, gone before any game is started on the folder.
    Engine::SqlitePreferencesStore store(folder);
    store.SetInt("policy", 1);
    store.SetInt("colony0", 1);
    store.SetInt("colony0pop", 10);
}

// A key that was never stored counts as 0, so a run killed before its first save can still be
// compared.
double StoredMoney(const std::filesystem::path& folder) {
    Engine::SqlitePreferencesStore store(folder);  // throws on a store that fails its check
    double money = 0;
    Engine::Text::TryParseInvariantDouble(store.GetString("money").value_or("0"), money);
    return money;
}

// The run time is far longer than a test lasts, so these games end by a signal.
std::vector<std::string> Headless(const TempDir& data) {
    return {"--headless", "--seconds", "1000000", "--data-dir", data.path().string()};
}

// SIGTERM and SIGINT quit the way a closed window does, with the quit save
// (SDL turns them into a quit for the window).
TEST(GameProcessTest, QuitSignalsEndTheGameWithTheQuitSave) {
    const struct {
        const char* name;
        // Selects the arguments, the log line to wait for, and whether the printed summary is
        // checked.
        bool window;
        int signal;
    } cases[] = {{"headless, SIGTERM", false, SIGTERM}, {"headless, SIGINT", false, SIGINT}, {"window, SIGTERM", true, SIGTERM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        SeedPlayingGame(data.path());
        // A GameProcess cannot be copied and the two kinds start differently, so it is built on
        // the heap inside the branch.
        std::unique_ptr<GameProcess> game;
        if (c.window) {
            // SDL's dummy drivers let the windowed game run on a machine without a display or a
            // sound device.
            game = std::make_unique<GameProcess>(std::vector<std::string>{"--data-dir", data.path().string()}, false,
                                                 std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
            ASSERT_TRUE(game->WaitForError("Event Name: first_start")) << game->errors();  // the game scene runs
        } else {
            game = std::make_unique<GameProcess>(Headless(data));
            // Once a save is reported, there is a game under way for the signal to interrupt.
            ASSERT_TRUE(game->WaitForError(SAVED)) << game->errors();
        }
        game->Signal(c.signal);
        // A game that died from the signal instead of quitting would give 128 + 15 = 143 for
        // SIGTERM or 128 + 2 = 130 for SIGINT.
        EXPECT_EQ(game->Wait(), 0) << game->errors();

        const std::string marker = "[Ondara] Quit with money ";
        const std::string& log = game->errors();
        const auto at = log.find(marker);
        ASSERT_NE(at, std::string::npos) << log;
        // Takes the text between the marker and the end of its line. The marker has 25 characters,
        // so with it at 100 and the line end at 129 this is substr(125, 4), for example "12.5".
        const std::string moneyAtExit = log.substr(at + marker.size(), log.find('\n', at) - at - marker.size());
        Engine::SqlitePreferencesStore store(data.path());
        // Compared as text, so the stored amount must match the logged one digit for digit.
        EXPECT_EQ(store.GetString("money"), moneyAtExit);
        EXPECT_GT(StoredMoney(data.path()), 0);
        if (!c.window) {
            // The line end is part of the search, so that 12.5 does not match a printed 12.57.
            EXPECT_NE(game->output().find("; money " + moneyAtExit + "\n"), std::string::npos) << game->output();
        }
    }
}

TEST(GameProcessTest, ASecondGameOnTheSameFolderIsRefusedAtStart) {
    TempDir data;
    SeedPlayingGame(data.path());
    GameProcess first(Headless(data));
    // The first game must be up before the second starts, or the two would race for the folder.
    ASSERT_TRUE(first.WaitForError(STARTED)) << first.errors();

    GameProcess second(Headless(data));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.errors().find("Another game is already running on the data folder"), std::string::npos)
        << second.errors();

    // The first game is still running after the refusal, and its exit code 0 shows that the second
    // did not disturb it.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    GameProcess third({"--headless", "--seconds", "1", "--data-dir", data.path().string()});
    EXPECT_EQ(third.Wait(), 0) << "the lock ends with its game: " << third.errors();
}

TEST(GameProcessTest, AFolderThatCannotBeWrittenIsAClearErrorAtStart) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        bool lockWritable;  // false: the folder refuses even the lock file
    } cases[] = {{"read-only folder", false}, {"read-only save in it", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir scratch;
        // Under root the game runs as another user, who needs read and search rights on the parent
        // to reach the data folder at all.
        fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
        const fs::path data = scratch / "data";
        // Seeded while the folder is still writable; the rights are taken away below.
        SeedPlayingGame(data);
        if (c.lockWritable) {
            // With a lock file that anyone may write, the game gets past the lock and meets the
            // read-only save instead.
            std::ofstream(data / "instance.lock") << "";
            // Everything but the execute bits: 0777 without 0111 is 0666.
            fs::permissions(data / "instance.lock", fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
        }
        // 0555: files can be listed and opened but not created, so a missing lock file cannot be
        // made.
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(data / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The last argument drops root for the child, because root is not held back by permission
        // bits.
        GameProcess game({"--headless", "--seconds", "1", "--data-dir", data.string()}, true);
        EXPECT_EQ(game.Wait(), 1) << game.errors();
        EXPECT_NE(game.errors().find("cannot be written"), std::string::npos) << game.errors();
        EXPECT_TRUE(fs::exists(data / "prefs.db")) << "a save it cannot write is not a broken one";
        // Deleting the files inside needs write permission on the folder.
        fs::permissions(data, fs::perms::owner_all);
    }

    TempDir data;
    // A plain file where the folder should be fails for root too, so this game needs no change of
    // user.
    std::ofstream(data / "plain") << "x";
    GameProcess game({"--headless", "--seconds", "1", "--data-dir", (data / "plain").string()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(game.errors().find("cannot be written"), std::string::npos) << game.errors();
}

// Killed at random moments (the longer loop is scripts/crash-test): the store
// always opens and the money never goes back.
TEST(GameProcessTest, KilledAtRandomMomentsTheStoreOpensAndMoneyNeverGoesBack) {
    // scripts/crash-test runs the same loop longer.
    const char* asked = std::getenv("ONDARA_CRASH_KILLS");
    // atoi gives 0 for text that is not a number, so such a value, like a negative one, falls back
    // to 20.
    const int KILLS = asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 20;
    TempDir data;
    SeedPlayingGame(data.path());
    // The fixed seed repeats the same delays in each test run, though what the game is doing when
    // the kill lands still varies.
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> moment(0, 40);
    double previous = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        GameProcess game(Headless(data));
        ASSERT_TRUE(game.WaitForError(STARTED)) << game.errors();
        // Any moment from the start on; every third run past its first save,
        // however slowly the machine runs today.
        if (kill % 3 == 2) {
            // With 20 kills these are runs 2, 5, 8, 11, 14 and 17.
            ASSERT_TRUE(game.WaitForError(SAVED)) << game.errors();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        game.Signal(SIGKILL);
        // 128 + 9 = 137 proves that the kill ended the game and that it had not already exited by
        // itself.
        ASSERT_EQ(game.Wait(), 128 + SIGKILL);

        double money = 0;
        ASSERT_NO_THROW(money = StoredMoney(data.path())) << "after kill " << kill;
        // Equal is allowed, since a run killed before its first save leaves the amount as it was.
        EXPECT_GE(money, previous) << "after kill " << kill;
        previous = money;
    }
    EXPECT_GT(previous, 0) << "some runs got as far as a save";
    // The runs shared one folder, so a single look at the end covers them together.
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace Testing
