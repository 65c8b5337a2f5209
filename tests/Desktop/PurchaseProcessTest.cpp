/*
 * Runs the real game as a child process, kills it again and again while it grants store purchases,
 * and compares what it left on disk with what was sent. Two records are read after each kill: the
 * preferences store, with the gems and the ids already granted, and the ledger file of unfinished
 * purchases. Purchases still owed are those in the ledger whose id the store does not list. Both
 * are read after the child has ended, and the same data folder carries over from run to run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Text/InvariantNumber.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

constexpr const char* STARTED = "[Ondara] Version";
constexpr const char* GRANTED = "[PurchasableItemManager] Granted";

// Gems each product is worth. The test adds them up to know the expected balance without asking
// the game.
const std::map<std::string, double> PACK_GEMS = {{"diamondspile", 1500}, {"boxofdiamonds", 6000}, {"spacecart", 25000}};

void SeedPlayer(const std::filesystem::path& folder) {
    // The store is closed when this function returns, before the game opens the same folder.
    Engine::SqlitePreferencesStore store(folder);
    store.SetInt("policy", 1);
    store.SetInt("TutorialIndex", 11);
}

struct Saved {
    double gems = 0;
    std::set<std::string> granted;
};

Saved ReadSave(const std::filesystem::path& folder) {
    Engine::SqlitePreferencesStore store(folder);
    Saved saved;
    // Missing keys read as zero gems and no grants, which is the state of a freshly seeded folder.
    Engine::Text::TryParseInvariantDouble(store.GetString("diamond").value_or("0"), saved.gems);
    const auto ids = nlohmann::json::parse(store.GetString("grantedstoretransactions").value_or("[]"));
    for (const auto& id : ids) saved.granted.insert(id.get<std::string>());
    return saved;
}

// The ledger's unfinished purchases: transaction id -> product.
std::map<std::string, std::string> Unfinished(const std::filesystem::path& folder) {
    std::ifstream in(folder / "store_ledger.json");
    std::map<std::string, std::string> unfinished;
    // No ledger file counts as nothing unfinished. A malformed one makes the parse throw, which
    // fails the test.
    if (!in) return unfinished;
    const auto ledger = nlohmann::json::parse(in);
    for (const auto& entry : ledger.at("unfinished")) unfinished[entry.at("transaction")] = entry.at("product");
    return unfinished;
}

// 200 purchases made outside the game, four runs delivering 50 each, the
// game killed at random moments while it grants them and restarted until
// the store has none left: after every kill the saved gems are exactly
// those of the purchases granted, and in the end every one is granted once.
TEST(PurchaseProcess, KilledWhileGrantingEveryDeliveredPurchaseIsGrantedExactlyOnce) {
    TempDir data;
    SeedPlayer(data.path());
    // A fixed seed gives the same sequence of kill delays on each execution, though the game's own
    // timing still varies.
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> moment(0, 30);
    const std::vector<std::string> cycle = {"diamondspile", "boxofdiamonds", "spacecart"};
    double delivered = 0;
    int sent = 0;
    bool done = false;
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // An empty ledger ends the test from run 4 on. Before that it could just mean that the
        // next 50 purchases have not been sent yet.
        if (run >= 4 && Unfinished(data.path()).empty()) {
            done = true;
            break;
        }
        std::vector<std::string> arguments{"--headless", "--seconds", "1000000", "--data-dir", data.path().string()};
        if (run < 4) {
            std::string keys;
            for (int i = 0; i < 50; ++i, ++sent) {
                // The count runs on across runs, so the cycle does not restart: run 1 begins at
                // 50, and 50 % 3 = 2 picks "spacecart".
                const std::string& key = cycle[static_cast<std::size_t>(sent) % cycle.size()];
                keys += (i > 0 ? "," : "") + key;
                delivered += PACK_GEMS.at(key);
            }
            arguments.insert(arguments.end(), {"--store-deliver", keys});
        }
        const bool lastRuns = run >= 8;
        {
            GameProcess game(arguments);
            // All 50 purchases count as delivered from here on, so the ledger must already hold
            // them when this line is logged.
            ASSERT_TRUE(game.WaitForError(STARTED)) << game.errors();
            // Later runs let the grants begin; the last ones let them end.
            if (run % 2 == 1 || lastRuns) {
                ASSERT_TRUE(game.WaitForError(GRANTED)) << game.errors();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(lastRuns ? 200 : moment(random)));
            game.Signal(SIGKILL);
            // 128 + 9 = 137 shows the game was still running and died by the signal, not by an
            // exit of its own.
            ASSERT_EQ(game.Wait(), 128 + SIGKILL);
        }
        const Saved saved = ReadSave(data.path());
        const auto unfinished = Unfinished(data.path());
        double owed = 0;
        for (const auto& [transaction, product] : unfinished) {
            // An unfinished purchase whose id is in the save has already paid its gems. Counting
            // it as owed would expect too little: an ungranted "spacecart" lowers the expected
            // balance by 25000, a granted one by nothing.
            if (!saved.granted.contains(transaction)) owed += PACK_GEMS.at(product);
        }
        ASSERT_EQ(saved.gems, delivered - owed) << "granted gems are saved with their record, never twice";
    }
    EXPECT_TRUE(done) << "every purchase was finished in the end";
    EXPECT_EQ(sent, 200);
    EXPECT_EQ(ReadSave(data.path()).gems, delivered);
}

}  // namespace
}  // namespace Testing
