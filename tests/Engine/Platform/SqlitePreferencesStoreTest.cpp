/*
 * Tests what is special to the SQLite store: its file format, what survives a killed process,
 * transactions, locks held by others, and recovery from damaged files. The store is driven through
 * its normal interface, while RawDb opens a second connection to the same file to inspect it, lock
 * it or plant odd rows. For crashes a child process writes until it is killed, and the parent then
 * opens what is left. For damage the helpers write known rows, overwrite parts of the file, and
 * compare what Open brings into the fresh store with the rows first written.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Platform/SqlitePreferencesStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Engine::Log;
using Engine::SqlitePreferencesStore;

// Runs writer in a child process and kills it with SIGKILL once it has called
// its ready() (after enough commits); true when the child was killed then.
// The child never returns: it ends with _exit.
template <typename Writer>
bool KillWriterWhenReady(Writer writer) {
    int pipeEnds[2];
    // A failure to set up gives false, which the callers' ASSERT_TRUE reports as a failed test.
    if (pipe(pipeEnds) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(pipeEnds[0]);
        const int readyEnd = pipeEnds[1];
        writer([readyEnd] {
            const char byte = 1;
            // If the byte cannot be sent the child ends itself, and the parent then reads end of
            // file and returns false.
            if (write(readyEnd, &byte, 1) != 1) _exit(2);
        });
        // The child is a copy of the test program. Returning would let it run on through the
        // remaining tests, and a normal exit would run the parent's exit handlers a second time.
        _exit(0);
    }
    // The parent must give up its own writing end. A read sees end of file only when all writing
    // ends are closed, so otherwise a child that died early would leave the parent waiting
    // forever.
    close(pipeEnds[1]);
    char byte = 0;
    const ssize_t got = read(pipeEnds[0], &byte, 1);  // blocks until the child is ready
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that it no longer holds locks on the database when
    // the caller opens it, and collects its status.
    waitpid(child, &status, 0);
    // Both parts matter: one byte means that enough commits were made, and WIFSIGNALED is false
    // when the child had already ended through _exit, for instance after a failed commit.
    return got == 1 && WIFSIGNALED(status);
}

// A second, raw connection to look at the file as another program would.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open");
    }
    ~RawDb() { sqlite3_close(db); }
    // A copy would close the same connection twice.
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
                // SQLite returns a null pointer for an SQL NULL, and a std::string must not be
                // built from one.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.emplace_back(text != nullptr ? text : "NULL");
            }
        }
        // Finalized before the result is checked, so a failed step does not leave the statement
        // open when the exception is thrown.
        sqlite3_finalize(statement);
        if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        return rows;
    }
    // Using at() turns an empty result into an exception that fails the test, where plain indexing
    // would read past the end.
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

// The first store is closed by its scope, so the values read afterwards come from the file. The
// float survives exactly because SQLite's REAL is a double, which holds any float value.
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
    // Opened while the second store is still open, so DeleteAll must already be committed and
    // visible to another connection.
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
    // SQLite keeps the text of the CREATE statement, so even a change of spacing in the schema
    // fails here.
    EXPECT_EQ(raw.Scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "1");
    // WAL mode is recorded in the database file, which is why a new connection reports it.
    EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
    // The type column holds 0 for an int, 1 for a float and 2 for a string, and typeof shows that
    // values are kept in SQLite's own storage classes and not as texts. Existing files depend on
    // these codes.
    const std::vector<std::vector<std::string>> expected = {
        {"f", "1", "real", "0.5"}, {"i", "0", "integer", "5"}, {"s", "2", "text", "text"}};
    EXPECT_EQ(raw.Query("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"), expected);
}

TEST_F(SqlitePreferencesStoreTest, FlushCheckpointsTheJournalIntoTheFile) {
    SqlitePreferencesStore store(dir.path());
    store.SetString("s", std::string(10000, 'a'));
    // SQLite adds -wal to the full file name, so it is appended as text and does not replace the
    // extension.
    const std::filesystem::path wal = File().string() + "-wal";
    ASSERT_GT(std::filesystem::file_size(wal), 0u);

    store.Flush();
    // A size of zero shows that the checkpoint also truncated the journal and did not just copy
    // its pages.
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(store.GetString("s"), std::string(10000, 'a'));
    RawDb raw(File());
    EXPECT_EQ(raw.Scalar("SELECT length(value) FROM prefs WHERE key = 's'"), "10000");
}

// A child writes as fast as it can and is killed at an arbitrary point; what
// it committed last (or the one before) must be readable, whole, from a sound file.
TEST_F(SqlitePreferencesStoreTest, KilledWriterLeavesTheLastCommittedValues) {
    constexpr int READY_AFTER = 300;
    ASSERT_TRUE(KillWriterWhenReady([&](const auto& ready) {
        // The store is created inside the child, after the fork, because an SQLite connection must
        // not be carried across one.
        SqlitePreferencesStore store(dir.path());
        // The bound is far out of reach: the loop is meant to end by the kill, not by itself.
        for (int i = 1; i < 100000000; ++i) {
            // There is no transaction around the two writes, so the kill may fall between them,
            // and the counter can then be one ahead of the text.
            store.SetInt("counter", i);
            // Long enough to span several pages, so a torn write would show.
            store.SetString("text", std::string(6000, static_cast<char>('a' + i % 26)) + std::to_string(i));
            // Signals after 300 rounds and goes on writing, so the kill lands somewhere in a later
            // write.
            if (i == READY_AFTER) ready();
        }
    }));

    SqlitePreferencesStore store(dir.path());
    const std::optional<int> counter = store.GetInt("counter");
    ASSERT_TRUE(counter.has_value());
    EXPECT_GE(*counter, READY_AFTER);
    const std::optional<std::string> text = store.GetString("text");
    ASSERT_TRUE(text.has_value());
    // The number follows the 6000 letters. For round 300 the text is 6000 times 'o', as 300 % 26
    // is 14, and then "300".
    const int textIndex = std::stoi(text->substr(6000));
    // The text is written after the counter: it belongs to that write or the one before.
    EXPECT_TRUE(textIndex == *counter || textIndex == *counter - 1) << textIndex << " vs " << *counter;
    // The letters must fit the number behind them; a mix of two rounds would show here even if the
    // file were otherwise readable.
    EXPECT_EQ(text->substr(0, 6000), std::string(6000, static_cast<char>('a' + textIndex % 26)));
    RawDb raw(File());
    EXPECT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok");
}

// A child writes rounds of many keys, each round one transaction, and is
// killed at an arbitrary point: every key must hold the same round.
TEST_F(SqlitePreferencesStoreTest, AKilledTransactionLeavesTheWholeRoundOrThePreviousOne) {
    constexpr int KEYS = 150;
    constexpr int READY_AFTER = 40;
    ASSERT_TRUE(KillWriterWhenReady([&](const auto& ready) {
        SqlitePreferencesStore store(dir.path());
        for (int round = 1; round < 100000000; ++round) {
            // Opened anew in each round, so all 150 keys of a round are committed together.
            Engine::PreferencesTransaction transaction(store);
            for (int key = 0; key < KEYS; ++key) store.SetInt("key" + std::to_string(key), round);
            // A failed commit ends the child by itself, which the parent sees as not killed, so
            // the test fails instead of checking incomplete rounds.
            if (!transaction.Finish()) _exit(3);
            if (round == READY_AFTER) ready();
        }
    }));

    SqlitePreferencesStore store(dir.path());
    const std::optional<int> first = store.GetInt("key0");
    ASSERT_TRUE(first.has_value());
    EXPECT_GE(*first, READY_AFTER);
    // Comparing with key0 is enough: its round may be any from 40 on, but a key from another round
    // would mean that half a transaction was kept.
    for (int key = 1; key < KEYS; ++key) EXPECT_EQ(store.GetInt("key" + std::to_string(key)), first) << key;
}

TEST_F(SqlitePreferencesStoreTest, ARefusedTransactionReportsItsWritesAsLost) {
    SqlitePreferencesStore store(dir.path());
    store.SetInt("k", 1);
    {
        // Nested pairs join the outer one: nothing is visible before the outer commit.
        Engine::PreferencesTransaction outer(store);
        // True means that the write was accepted into the open transaction, not that it is
        // committed.
        EXPECT_TRUE(store.SetInt("k", 2));
        {
            // The inner object ends without a Finish call, and its write still waits for the outer
            // commit, which is checked through j further down.
            Engine::PreferencesTransaction inner(store);
            EXPECT_TRUE(store.SetInt("j", 2));
        }
        RawDb reader(File());
        // A separate connection sees committed data only, so it still reads 1 while the store has
        // already written 2.
        EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'k'"), "1");
        EXPECT_TRUE(outer.Finish());
    }
    EXPECT_EQ(RawDb(File()).Scalar("SELECT value FROM prefs WHERE key = 'j'"), "2");

    RawDb other(File());
    // Takes the write lock on a second connection, so the store cannot begin a transaction of its
    // own.
    other.Exec("BEGIN EXCLUSIVE");
    Testing::LogCapture log;
    {
        Engine::PreferencesTransaction transaction(store);
        // With the transaction refused, each write has to say that it is lost; returning true
        // would let the caller believe the value was saved.
        EXPECT_FALSE(store.SetInt("k", 3));
        EXPECT_FALSE(store.SetInt("k", 4));
        transaction.Finish();
    }
    EXPECT_EQ(log.Count(Log::Level::ERROR), 2u) << "the lock and the key, each once";
    other.Exec("ROLLBACK");
    // The lost 3 and 4 left no trace, and the next write works again without reopening the store.
    EXPECT_EQ(store.GetInt("k"), 2);
    EXPECT_TRUE(store.SetInt("k", 5));
    EXPECT_EQ(store.GetInt("k"), 5);
}

// Open sets broken stores aside and starts afresh, but here no store can exist at all. Both the
// constructor and Open must then throw and name the full file path in the message.
TEST_F(SqlitePreferencesStoreTest, AFolderThatCannotHoldAStoreIsAClearErrorNotAMemoryStore) {
    std::ofstream(dir / "plain") << "x";
    const std::filesystem::path folder = dir / "plain" / "data";
    // The first attempt goes through the constructor, the second through Open.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0) {
                SqlitePreferencesStore store(folder);
            } else {
                SqlitePreferencesStore::Open(folder);
            }
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find((folder / SqlitePreferencesStore::FILE_NAME).string()), std::string::npos)
                << error.what();
        }
    }
    // The file in the way must not have been moved or replaced in an attempt to make room.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "plain"));
}

// Writes a sound store, then damages the middle of its table.
void WriteDamagedStore(const std::filesystem::path& folder) {
    {
        SqlitePreferencesStore store(folder);
        // 400 values of 200 bytes are at least 80000 bytes, about 20 pages of 4096, so the pages
        // damaged below exist.
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        // Brings the rows from the journal into the main file, where the damage is done.
        store.Flush();
    }
    // Opening for both reading and writing keeps the content; an output stream alone would
    // truncate the file.
    std::fstream file(folder / SqlitePreferencesStore::FILE_NAME, std::ios::in | std::ios::out | std::ios::binary);
    for (std::streamoff page : {3, 5, 8}) {
        // Skips the first 8 bytes of the page: page 3 is overwritten from 3 * 4096 + 8 = 12296.
        // The 3000 bytes end before the next page, so just the chosen pages suffer, and the start
        // of the file stays intact.
        file.seekp(page * 4096 + 8);
        file << std::string(3000, '\x7f');
    }
}

TEST_F(SqlitePreferencesStoreTest, ABrokenStoreIsMovedAsideAndAFreshOneMade) {
    struct Case {
        const char* name;
        // Receives a folder that does not exist yet and has to create it along with the broken
        // store.
        std::function<void(const std::filesystem::path&)> damage;
    };
    // Three depths of damage: a folder where the file should be, a file without a database header,
    // and a database that opens but whose content is broken.
    const Case cases[] = {
        {"prefs.db is a folder",
         [](const std::filesystem::path& folder) { std::filesystem::create_directories(folder / SqlitePreferencesStore::FILE_NAME); }},
        {"prefs.db is not a database",
         [](const std::filesystem::path& folder) {
             std::filesystem::create_directories(folder);
             std::ofstream(folder / SqlitePreferencesStore::FILE_NAME) << std::string(4096, 'z');
         }},
        {"prefs.db fails the quick check", WriteDamagedStore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir scratch;
        const std::filesystem::path folder = scratch / "data";
        c.damage(folder);
        // The constructor only reports the broken store. Moving it aside and making a new one is
        // left to Open, so the damage is still there for the call below.
        EXPECT_THROW(SqlitePreferencesStore store(folder), SqlitePreferencesStore::BrokenStoreError);

        Testing::LogCapture log;
        const auto fresh = SqlitePreferencesStore::Open(folder);
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "[PreferencesStore] Cannot open"));
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "prefs.db.broken-1"));
        EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.broken-1")) << "kept, never deleted";
        // The report on rescued rows is expected even where there was nothing to rescue.
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "rows that still read"));
        EXPECT_TRUE(fresh->SetInt("money", 100));
        EXPECT_EQ(fresh->GetInt("money"), 100);
    }

    // A second damaged store goes beside the first.
    Testing::TempDir scratch;
    for (int round = 1; round <= 2; ++round) {
        // Removes the current store but leaves prefs.db.broken-1 in place, so that the second
        // round meets a name already taken and has to use broken-2.
        std::filesystem::remove_all(scratch / "data" / SqlitePreferencesStore::FILE_NAME);
        // A journal left from the store before must not be read together with the new file;
        // removing a file that does not exist is no error.
        std::filesystem::remove(scratch / "data" / "prefs.db-wal");
        std::filesystem::remove(scratch / "data" / "prefs.db-shm");
        cases[1].damage(scratch / "data");
        SqlitePreferencesStore::Open(scratch / "data");
        EXPECT_TRUE(std::filesystem::exists(scratch / "data" / ("prefs.db.broken-" + std::to_string(round))));
    }
}

// Rows of every type over many pages; value i of round `round`.
void WriteRows(SqlitePreferencesStore& store, int round) {
    // One transaction for all 400 rows: the store gets them in a single commit, not in 400.
    store.BeginTransaction();
    for (int i = 0; i < 400; ++i) {
        const std::string key = "key" + std::to_string(i);
        // A quarter of the rows are ints, a quarter floats and half strings. The round is part of
        // each value: in round 1, key8 is 8001, key5 is 5.5, and key2 is 42 times 'c' followed by
        // "1". Only key1 is NaN, the same in any round.
        switch (i % 4) {
            case 0: store.SetInt(key, i * 1000 + round); break;
            case 1: store.SetFloat(key, i == 1 ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(i) + 0.5f * round); break;
            default: store.SetString(key, std::string(static_cast<std::size_t>(40 + i % 90), 'a' + static_cast<char>(i % 26)) + std::to_string(round));
        }
    }
    ASSERT_TRUE(store.CommitTransaction());
}

// How many rows of round `round` the store holds; every row it holds must be one.
int RowsOfRound(SqlitePreferencesStore& store, int round) {
    const Testing::TempDir scratch;
    // A second store filled by the same function gives the expected values, so the formulas are
    // not repeated here.
    SqlitePreferencesStore expected(scratch.path());
    WriteRows(expected, round);
    int found = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string key = "key" + std::to_string(i);
        // A missing row is allowed and just not counted; a row that is there must be right.
        if (!store.HasKey(key)) continue;
        ++found;
        if (i % 4 == 0) {
            EXPECT_EQ(store.GetInt(key), expected.GetInt(key)) << key;
        } else if (i % 4 == 1) {
            // The written floats are all positive or NaN, so -1 stands for an entry that cannot be
            // read as a float and fails the comparison.
            const float value = store.GetFloat(key).value_or(-1);
            // NaN equals nothing, not even the expected NaN, so key1 is accepted for being one.
            EXPECT_TRUE(value == expected.GetFloat(key) || (std::isnan(value) && i == 1)) << key;
        } else {
            EXPECT_EQ(store.GetString(key), expected.GetString(key)) << key;
        }
    }
    // The loop looks only at known keys. Counting the table itself finds rescued rows under any
    // other name.
    RawDb raw(store.path());
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs"), std::to_string(found)) << "no row the game did not write";
    return found;
}

// Overwrites whole pages, headers included, with random bytes. The generator is passed by
// reference so that a later call goes on with new bytes and does not repeat the same ones.
void Scribble(const std::filesystem::path& file, const std::vector<std::streamoff>& pages, std::mt19937& random) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string garbage(4096, '\0');
    for (const std::streamoff page : pages) {
        for (char& byte : garbage) byte = static_cast<char>(random() & 0xff);
        out.seekp(page * 4096);
        out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
}

// Every row that still reads, page by page, goes into the fresh store, and the
// log says how many; no row comes back wrong.
TEST_F(SqlitePreferencesStoreTest, ADamagedStoreGivesEveryRowThatStillReadsToTheFreshOne) {
    // The fixed seed makes the damage the same on each run, so a failure can be repeated.
    std::mt19937 random(43);
    {
        SCOPED_TRACE("half its pages overwritten, the first among them");
        const std::filesystem::path folder = dir / "half";
        {
            SqlitePreferencesStore store(folder);
            WriteRows(store, 1);
        }
        // Measured after the store has closed, when the rows are in the main file.
        const std::streamoff pages = static_cast<std::streamoff>(std::filesystem::file_size(folder / "prefs.db") / 4096);
        ASSERT_GE(pages, 10);
        std::vector<std::streamoff> overwritten;
        // Takes pages 0, 2, 4 and so on. Page 0 holds the database header and the schema, so the
        // rescue cannot rely on opening the file normally and must find rows in the remaining
        // pages.
        for (std::streamoff page = 0; page < pages; page += 2) overwritten.push_back(page);
        Scribble(folder / "prefs.db", overwritten, random);

        Testing::LogCapture log;
        const auto fresh = SqlitePreferencesStore::Open(folder);
        const int found = RowsOfRound(*fresh, 1);
        EXPECT_GE(found, 100) << "the rows on the pages left whole";
        // Fewer than 400 proves that the damage did reach rows; otherwise the test would show
        // nothing about rescue.
        EXPECT_LT(found, 400);
        // The number in the log must be the number of rows really present in the fresh store.
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "with the " + std::to_string(found) + " rows that still read"));
    }
    {
        SCOPED_TRACE("the file overwritten whole, its latest commits in the journal");
        const std::filesystem::path folder = dir / "journal";
        const std::filesystem::path killed = dir / "killed";
        {
            SqlitePreferencesStore store(folder);
            WriteRows(store, 1);
            // Puts round 1 into the main file, so that round 2 stays in the journal alone.
            store.Flush();
            WriteRows(store, 2);
            // The files as a game killed now leaves them.
            std::filesystem::create_directories(killed);
            // Copied while the store is still open, because closing the last connection would fold
            // the journal into the file and remove it. The shared-memory file is left out, as
            // SQLite can rebuild it.
            for (const char* name : {"prefs.db", "prefs.db-wal"}) std::filesystem::copy_file(folder / name, killed / name);
        }
        const std::streamoff pages = static_cast<std::streamoff>(std::filesystem::file_size(killed / "prefs.db") / 4096);
        // No page of the main file survives, so whatever is rescued has to come from the journal.
        std::vector<std::streamoff> all;
        for (std::streamoff page = 0; page < pages; ++page) all.push_back(page);
        Scribble(killed / "prefs.db", all, random);

        Testing::LogCapture log;
        const auto fresh = SqlitePreferencesStore::Open(killed);
        // Round 2 rewrote each row, so all 400 must come back, and with the newer values.
        EXPECT_EQ(RowsOfRound(*fresh, 2), 400);
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "with the 400 rows that still read"));
    }
}

TEST_F(SqlitePreferencesStoreTest, WriteBlockedByAnotherProcessIsLoggedNotThrown) {
    SqlitePreferencesStore store(dir.path());
    store.SetInt("k", 1);
    RawDb other(File());
    // Holds the write lock, so both changes below fail while the store stays open.
    other.Exec("BEGIN EXCLUSIVE");

    Testing::LogCapture log;
    store.SetInt("k", 2);
    store.DeleteAll();
    // One error for the refused write and one for the refused DeleteAll; neither may throw into
    // the game.
    EXPECT_EQ(log.Count(Log::Level::ERROR), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "\"k\""));

    other.Exec("ROLLBACK");
    // The old value shows that neither the write nor the deletion took effect.
    EXPECT_EQ(store.GetInt("k"), 1);
    store.SetInt("k", 3);  // the statements are reusable after a failure
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST_F(SqlitePreferencesStoreTest, RowsTheGameCannotHaveWrittenReadAsAbsentOrConverted) {
    { SqlitePreferencesStore create(dir.path()); }
    {
        RawDb raw(File());
        // The value column has no declared type, so SQLite keeps '12' as text even under type 0.
        // The rows pair type codes with values that do not fit: 1099511627776 is 2^40, beyond an
        // int, 1e300 is beyond a float, and 7 is not one of the codes the store writes.
        raw.Exec(
            "INSERT INTO prefs VALUES('intAsText', 0, '12'), ('bigInt', 0, 1099511627776),"
            "('floatAsInt', 1, 3), ('hugeFloat', 1, 1e300), ('blob', 2, x'4142'), ('nullText', 2, NULL),"
            "('unknownType', 7, 1)");
    }
    SqlitePreferencesStore store(dir.path());
    EXPECT_EQ(store.GetInt("intAsText"), std::nullopt);
    EXPECT_EQ(store.GetInt("bigInt"), std::nullopt);
    // An integer under the float type is the harmless case and is converted, while a number too
    // large for a float reads as absent and not as infinity.
    EXPECT_EQ(store.GetFloat("floatAsInt"), 3.0f);
    EXPECT_EQ(store.GetFloat("hugeFloat"), std::nullopt);
    // The blob's bytes 41 and 42 are the letters A and B, so it is read as text.
    EXPECT_EQ(store.GetString("blob"), "AB");
    EXPECT_EQ(store.GetString("nullText"), std::nullopt);
    EXPECT_EQ(store.GetInt("unknownType"), std::nullopt);
    // The key counts as present although no getter can read it, because HasKey does not look at
    // the type.
    EXPECT_TRUE(store.HasKey("unknownType"));
}

}  // namespace
