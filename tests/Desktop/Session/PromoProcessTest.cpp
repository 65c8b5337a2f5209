/*
 * Plays one promo gift through two starts of the game on the same data folder and loopback
 * backend. The account is tied to the folder by the device id, which both sides are given before
 * the first start. The first run claims the gift and is killed, then the backend and the store are
 * checked; the second run must find no promo and leave the money in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "support/Backend/LoopbackBackend.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

// The real executable takes a money gift, is killed with SIGKILL straight after
// the claim and starts again: the gift is there once, and not offered again.
TEST(PromoProcess, AGiftClaimedJustBeforeAKillIsKeptAndNotOfferedAgain) {
    LoopbackBackend backend;
    TempDir data;
    const std::string device = "00000000-0000-4000-8000-00000000beef";  // the file holds a UUID
    std::ofstream(data.path() / "device_id") << device;
    {
        Engine::SqlitePreferencesStore store(data.path());
        store.SetInt("policy", 1);
        store.SetInt("TutorialIndex", 11);
        store.SetString("money", "100");
    }
    const double user = backend.WithState([&](BackendState& state) {
        const double id = state.AddAccount(device);
        state.SetPromo(id, {9, "gift", "Money for you", BackendState::Json{{"money", 777777}}});
        return id;
    });
    std::vector<std::string> arguments{"--headless", "--seconds", "30", "--data-dir", data.path().string(), "--backend", backend.baseUrl()};
    // Taps at 1.5, 2.5 and so on up to 9.5 seconds, so the claim does not depend on the exact
    // second the offer opens.
    for (int second = 1; second < 10; ++second) arguments.insert(arguments.end(), {"--at", std::to_string(second) + ".5:tap:PromoCollectButton"});
    {
        GameProcess game(arguments);
        ASSERT_TRUE(game.WaitForError("[NetworkManager] Promo processed.")) << game.errors();
        game.Signal(SIGKILL);
        game.Wait();
    }
    EXPECT_FALSE(backend.WithState([&](BackendState& state) { return state.HasPromo(user); }));
    {
        Engine::SqlitePreferencesStore store(data.path());
        // The saved amount is the gift's own 777777, not 777877: the 100 held before is not added.
        EXPECT_EQ(store.GetString("money"), std::optional<std::string>("777777"));
    }

    GameProcess again({"--headless", "--seconds", "5", "--data-dir", data.path().string(), "--backend", backend.baseUrl()});
    ASSERT_EQ(again.Wait(), 0) << again.errors();
    EXPECT_NE(again.errors().find("[NetworkManager] Promo processed. Promo does not exist."), std::string::npos);
    Engine::SqlitePreferencesStore store(data.path());
    const double money = std::stod(store.GetString("money").value_or("0"));
    // The second run may earn a little while it plays, so a range is checked: below it the gift
    // was lost, at twice the amount it was paid again.
    EXPECT_GE(money, 777777);
    EXPECT_LT(money, 2 * 777777.0) << "the gift came once";
}

}  // namespace
}  // namespace Testing
