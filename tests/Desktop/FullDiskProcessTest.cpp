#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "Desktop/GameProcess.h"
#include "Engine/Platform/SqlitePreferencesStore.h"
#include "Engine/Text/InvariantNumber.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

constexpr const char* SAVED = "[SaveManagerScript] Game data saved.";
constexpr const char* REFUSED = "[SaveManagerScript] Game data could not be saved";

// A tmpfs of its own, so that filling it fills nobody else's disk.
class SmallFilesystem {
public:
    explicit SmallFilesystem(const std::filesystem::path& at) : at(at) {
        std::filesystem::create_directories(at);
        if (geteuid() != 0) {
            problem = "needs root to mount a small filesystem";
        } else if (mount("ondara-test", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8m") != 0) {
            problem = std::string("cannot mount a small filesystem: ") + std::strerror(errno);
        } else {
            mounted = true;
        }
    }
    ~SmallFilesystem() {
        if (mounted) umount2(at.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    const std::string& Problem() const { return problem; }

    // Writes a file until the filesystem has no page left.
    void Fill() const {
        std::FILE* filler = std::fopen((at / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        std::setvbuf(filler, nullptr, _IONBF, 0);
        const std::vector<char> block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        std::fclose(filler);
    }
    void Free() const { std::filesystem::remove(at / "filler"); }

private:
    std::filesystem::path at;
    bool mounted = false;
    std::string problem;
};

// The amounts as a reader sees them, while the game runs.
double StoredAmount(const std::filesystem::path& folder, const char* key) {
    sqlite3* db = nullptr;
    double amount = -1;
    if (sqlite3_open_v2((folder / Engine::SqlitePreferencesStore::FILE_NAME).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
                Engine::Text::TryParseInvariantDouble(text != nullptr ? text : "", amount);
            }
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return amount;
}

// A phone whose storage runs full while the game plays: the copies fail and
// say so, nothing is reported as saved, and once space is back the next copy
// saves everything that waited.
TEST(FullDiskProcess, CopiesFailWhileTheDiskIsFullAndTheNextOneAfterSavesWhatWaited) {
    TempDir scratch;
    SmallFilesystem disk(scratch / "disk");
    if (!disk.Problem().empty()) GTEST_SKIP() << "Skipped: " << disk.Problem();
    const std::filesystem::path data = scratch / "disk" / "data";
    {
        Engine::SqlitePreferencesStore seed(data);
        seed.SetInt("policy", 1);
        seed.SetInt("colony0", 1);
        seed.SetInt("colony0pop", 10);
    }

    GameProcess game({"--headless", "--seconds", "1000000", "--data-dir", data.string()});
    ASSERT_TRUE(game.WaitForError(SAVED)) << game.errors();
    disk.Fill();
    const double moneyWhenFull = StoredAmount(data, "money");
    const double earningsWhenFull = StoredAmount(data, "lifetimeearnings");
    ASSERT_GT(moneyWhenFull, 0);
    ASSERT_TRUE(game.WaitForError(REFUSED)) << game.errors();
    const std::size_t refusedAt = game.errors().find(REFUSED);
    EXPECT_EQ(game.errors().find(SAVED, refusedAt), std::string::npos) << "nothing saved on a full disk";

    disk.Free();
    ASSERT_TRUE(game.WaitForError(SAVED, refusedAt)) << game.errors();
    game.Signal(SIGKILL);  // no quit save: what is stored came from the copies
    game.Wait();

    EXPECT_GT(StoredAmount(data, "money"), moneyWhenFull);
    EXPECT_GT(StoredAmount(data, "lifetimeearnings"), earningsWhenFull);
}

}  // namespace
}  // namespace Testing
