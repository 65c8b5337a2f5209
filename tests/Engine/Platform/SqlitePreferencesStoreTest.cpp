#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Platform/SqlitePreferencesStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Engine::Log;
using Engine::SqlitePreferencesStore;

// A second, raw connection to look at the file as another program would.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open");
    }
    ~RawDb() { sqlite3_close(db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Each row's columns as texts ("NULL" for a null).
    std::vector<std::vector<std::string>> Query(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        std::vector<std::vector<std::string>> rows;
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.emplace_back(text != nullptr ? text : "NULL");
            }
        }
        sqlite3_finalize(statement);
        if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        return rows;
    }
    std::string Scalar(const std::string& sql) { return Query(sql).at(0).at(0); }
    void Exec(const std::string& sql) {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
    }

private:
    sqlite3* db = nullptr;
};

class SqlitePreferencesStoreTest : public ::testing::Test {
protected:
    Testing::TempDir dir;
    std::filesystem::path File() const { return dir / SqlitePreferencesStore::FILE_NAME; }
};

TEST_F(SqlitePreferencesStoreTest, ValuesSurviveARestart) {
    {
        SqlitePreferencesStore store(dir.path());
        store.SetInt("money", -42);
        store.SetFloat("volume", 0.3f);
        store.SetString("language", "de");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
    }
    SqlitePreferencesStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("money"), -42);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.3f);
    EXPECT_EQ(reopened.GetString("language"), "de");
    EXPECT_FALSE(reopened.HasKey("gone"));

    reopened.DeleteAll();
    SqlitePreferencesStore third(dir.path());
    EXPECT_FALSE(third.HasKey("money"));
}

TEST_F(SqlitePreferencesStoreTest, FileHasTheDocumentedSchemaAndEncoding) {
    {
        SqlitePreferencesStore store(dir.path());
        store.SetInt("i", 5);
        store.SetFloat("f", 0.5f);
        store.SetString("s", "text");
    }
    RawDb raw(File());
    EXPECT_EQ(raw.Scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "1");
    EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
    const std::vector<std::vector<std::string>> expected = {
        {"f", "1", "real", "0.5"}, {"i", "0", "integer", "5"}, {"s", "2", "text", "text"}};
    EXPECT_EQ(raw.Query("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"), expected);
}

TEST_F(SqlitePreferencesStoreTest, FlushCheckpointsTheJournalIntoTheFile) {
    SqlitePreferencesStore store(dir.path());
    store.SetString("s", std::string(10000, 'a'));
    const std::filesystem::path wal = File().string() + "-wal";
    ASSERT_GT(std::filesystem::file_size(wal), 0u);

    store.Flush();
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(store.GetString("s"), std::string(10000, 'a'));
    RawDb raw(File());
    EXPECT_EQ(raw.Scalar("SELECT length(value) FROM prefs WHERE key = 's'"), "10000");
}

// A child writes as fast as it can and is killed at an arbitrary point; what
// it committed last (or the one before) must be readable, whole, from a sound file.
TEST_F(SqlitePreferencesStoreTest, KilledWriterLeavesTheLastCommittedValues) {
    constexpr int READY_AFTER = 300;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        SqlitePreferencesStore store(dir.path());
        for (int i = 1; i < 100000000; ++i) {
            store.SetInt("counter", i);
            // Long enough to span several pages, so a torn write would show.
            store.SetString("text", std::string(6000, static_cast<char>('a' + i % 26)) + std::to_string(i));
            if (i == READY_AFTER) {
                const char byte = 1;
                if (write(pipeEnds[1], &byte, 1) != 1) _exit(2);
            }
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    char byte = 0;
    const ssize_t got = read(pipeEnds[0], &byte, 1);  // blocks until the child has committed enough
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlitePreferencesStore store(dir.path());
    const std::optional<int> counter = store.GetInt("counter");
    ASSERT_TRUE(counter.has_value());
    EXPECT_GE(*counter, READY_AFTER);
    const std::optional<std::string> text = store.GetString("text");
    ASSERT_TRUE(text.has_value());
    const int textIndex = std::stoi(text->substr(6000));
    // The text is written after the counter: it belongs to that write or the one before.
    EXPECT_TRUE(textIndex == *counter || textIndex == *counter - 1) << textIndex << " vs " << *counter;
    EXPECT_EQ(text->substr(0, 6000), std::string(6000, static_cast<char>('a' + textIndex % 26)));
    RawDb raw(File());
    EXPECT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok");
}

TEST_F(SqlitePreferencesStoreTest, AnUnusableLocationThrowsAndOpenFallsBackToMemory) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const Testing::TempDir&)> prepare;  // returns the folder to open
    };
    const Case cases[] = {
        {"folder below a regular file",
         [](const Testing::TempDir& d) {
             std::ofstream(d / "plain") << "x";
             return d / "plain" / "data";
         }},
        {"prefs.db is a folder",
         [](const Testing::TempDir& d) {
             std::filesystem::create_directories(d / "data" / SqlitePreferencesStore::FILE_NAME);
             return d / "data";
         }},
        {"prefs.db is not a database",
         [](const Testing::TempDir& d) {
             std::filesystem::create_directories(d / "data");
             std::ofstream(d / "data" / SqlitePreferencesStore::FILE_NAME) << std::string(4096, 'z');
             return d / "data";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir scratch;
        const std::filesystem::path folder = c.prepare(scratch);
        try {
            SqlitePreferencesStore store(folder);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find((folder / SqlitePreferencesStore::FILE_NAME).string()),
                      std::string::npos)
                << error.what();
        }

        Testing::LogCapture log;
        const auto fallback = SqlitePreferencesStore::Open(folder);
        ASSERT_NE(fallback, nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "[PreferencesStore] Cannot open"));
        fallback->SetInt("k", 1);
        EXPECT_EQ(fallback->GetInt("k"), 1);
    }
}

TEST_F(SqlitePreferencesStoreTest, WriteBlockedByAnotherProcessIsLoggedNotThrown) {
    SqlitePreferencesStore store(dir.path());
    store.SetInt("k", 1);
    RawDb other(File());
    other.Exec("BEGIN EXCLUSIVE");

    Testing::LogCapture log;
    store.SetInt("k", 2);
    store.DeleteAll();
    EXPECT_EQ(log.Count(Log::Level::ERROR), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "\"k\""));

    other.Exec("ROLLBACK");
    EXPECT_EQ(store.GetInt("k"), 1);
    store.SetInt("k", 3);  // the statements are reusable after a failure
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST_F(SqlitePreferencesStoreTest, RowsTheGameCannotHaveWrittenReadAsAbsentOrConverted) {
    { SqlitePreferencesStore create(dir.path()); }
    {
        RawDb raw(File());
        raw.Exec(
            "INSERT INTO prefs VALUES('intAsText', 0, '12'), ('bigInt', 0, 1099511627776),"
            "('floatAsInt', 1, 3), ('hugeFloat', 1, 1e300), ('blob', 2, x'4142'), ('nullText', 2, NULL),"
            "('unknownType', 7, 1)");
    }
    SqlitePreferencesStore store(dir.path());
    EXPECT_EQ(store.GetInt("intAsText"), std::nullopt);
    EXPECT_EQ(store.GetInt("bigInt"), std::nullopt);
    EXPECT_EQ(store.GetFloat("floatAsInt"), 3.0f);
    EXPECT_EQ(store.GetFloat("hugeFloat"), std::nullopt);
    EXPECT_EQ(store.GetString("blob"), "AB");
    EXPECT_EQ(store.GetString("nullText"), std::nullopt);
    EXPECT_EQ(store.GetInt("unknownType"), std::nullopt);
    EXPECT_TRUE(store.HasKey("unknownType"));
}

}  // namespace
