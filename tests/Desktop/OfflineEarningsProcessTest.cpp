/*
 * Checks what the headless game pays for time away, using a seeded store and steps scripted on the
 * command line. The seed fixes the income and the moment of the last snapshot, the steps tap the
 * button that collects, and the result is read from the log, the printed money and the store.
 * Output and stored values are read once the child has ended, because Wait is what collects
 * standard output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/InvariantNumber.h"
#include "Engine/Time/Clock.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

// What the script logs for a tap, depending on whether the button was there; the tests tell an
// offer from no offer by these.
constexpr const char* NO_POPUP = "Script: no active object ContinueButton to tap";
constexpr const char* CLAIMED = "Script: tap ContinueButton";

// A player past the tutorial with a colony of ten and two solar panels whose
// snapshot of 10 a second was taken secondsAgo.
void SeedColony(const std::filesystem::path& folder, double secondsAgo) {
    Engine::SqlitePreferencesStore store(folder);
    store.SetInt("policy", 1);
    store.SetInt("TutorialIndex", 11);
    store.SetInt("colony0", 1);
    store.SetInt("colony0pop", 10);
    store.SetInt("silolevel", 2);
    store.SetString("money", "1000");
    store.SetString("moneypersecond", "10");
    store.SetString("AstronautFrequency", "10");
    // Taken from the real system clock, so 3600 puts the snapshot an hour into the past and 0 puts
    // it at this moment.
    store.SetString("silotime", Engine::Text::FormatBinaryDate(Engine::SystemClockSource().UtcNow().AddSeconds(-secondsAgo)));
}

// A key that is not stored reads as 0.
double Stored(const std::filesystem::path& folder, const char* key) {
    Engine::SqlitePreferencesStore store(folder);
    double value = 0;
    Engine::Text::TryParseInvariantDouble(store.GetString(key).value_or("0"), value);
    return value;
}

// The money a headless run printed at its end.
double MoneyAtExit(const GameProcess& game) {
    const std::string marker = "; money ";
    // Searches from the end, so the last amount printed counts; "; money 37000.5" followed by a
    // line end gives 37000.5.
    const auto at = game.output().rfind(marker);
    // Stays at -1 if the game printed no amount.
    double money = -1;
    if (at != std::string::npos) Engine::Text::TryParseInvariantDouble(game.output().substr(at + marker.size(), game.output().find('\n', at) - at - marker.size()), money);
    return money;
}

std::vector<std::string> Headless(const TempDir& data, const char* seconds, std::vector<std::string> steps) {
    std::vector<std::string> arguments{"--headless", "--seconds", seconds, "--data-dir", data.path().string()};
    for (const std::string& step : steps) {
        // Each step gets its own --at, so two steps add four arguments.
        arguments.push_back("--at");
        arguments.push_back(step);
    }
    return arguments;
}

// Killed a moment after collecting an hour away (before any periodic copy),
// the game comes back with the money and offers nothing again.
TEST(OfflineEarningsProcessTest, KilledRightAfterAClaimTheRestartPaysNothingAgain) {
    TempDir data;
    SeedColony(data.path(), 3600);
    {
        // The tap comes at 5 and the hold at 8, so waiting for the hold below guarantees that the
        // kill falls after the tap.
        GameProcess game(Headless(data, "60", {"5:tap:ContinueButton", "8:hold"}));
        ASSERT_TRUE(game.WaitForError("Script: holding")) << game.errors();
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL);
        ASSERT_NE(game.errors().find(CLAIMED), std::string::npos) << game.errors();
    }
    const double afterClaim = Stored(data.path(), "money");
    // 1000 + 3600 * 10 = 37000. It is a lower bound, since the colony may also have earned while
    // the game ran.
    EXPECT_GE(afterClaim, 1000 + 36000) << "two panels hold an hour: 3600 s at 10 a second";

    GameProcess again(Headless(data, "10", {"5:tap:ContinueButton"}));
    ASSERT_EQ(again.Wait(), 0) << again.errors();
    EXPECT_NE(again.errors().find(NO_POPUP), std::string::npos) << "offered again:\n" << again.errors();
    // At 10 a second the short run earns about 100, far below the 36000 that a second payment
    // would add.
    EXPECT_LT(MoneyAtExit(again) - afterClaim, 36000) << again.output();
}

// In the background for 20 minutes and back: the time away is offered and paid.
TEST(OfflineEarningsProcessTest, AReturnFromTheBackgroundPaysTheTimeAway) {
    TempDir data;
    // The snapshot is from now, so the offer has to come from the scripted absence and not from
    // the seed.
    SeedColony(data.path(), 0);
    // Goes away at 15 for 1200 s and taps at 18, once the game is back.
    GameProcess game(Headless(data, "30", {"15:away:1200", "18:tap:ContinueButton"}));
    ASSERT_EQ(game.Wait(), 0) << game.errors();
    EXPECT_NE(game.errors().find(CLAIMED), std::string::npos) << "no popup after the return:\n" << game.errors();
    EXPECT_EQ(game.errors().find(NO_POPUP), std::string::npos);
    Engine::SqlitePreferencesStore store(data.path());
    EXPECT_EQ(store.GetInt("solarcounter"), std::optional<int>(1));
    // Uses the rate left in the store after the run, which need not be the seeded 10.
    const double income = Stored(data.path(), "moneypersecond");
    ASSERT_GT(income, 0);
    // At a rate of 10 the bound is 1200 * 10 * 0.9 = 10800, which the 1000 of the seed and half a
    // minute of play would not reach; the 0.9 leaves room for a rate that changed during the run.
    EXPECT_GT(MoneyAtExit(game), 1200 * income * 0.9) << game.output();
}

}  // namespace
}  // namespace Testing
